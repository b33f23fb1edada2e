#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "column_march.h"
#include "maze_drawing.h"
#include "reference_view.h"
#include "soak.h"
#include "test_world.h"

namespace raymaze {
namespace {

// No drawing makes a colour with a top byte, so this shows an unwritten pixel.
constexpr std::uint32_t kUnwritten = 0xAB000001u;

struct Pose {
    Vec2 position;
    float angle;
};

std::uint32_t pixel(BITMAP* frame, int x, int y) { return reinterpret_cast<std::uint32_t*>(frame->line[y])[x]; }

int wallTexel(int u, int v) { return wallTexture[u * kTextureSizeTexels + v]; }

class MazeDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        buildWorld();
        placeWalkerAtStart();
        frame = newFrame();
    }
    void TearDown() override { destroy_bitmap(frame); }

    static BITMAP* newFrame() {
        // create_bitmap uses Allegro's current colour depth, which has to be 32 because pixel()
        // reads four bytes a pixel. The caller owns the bitmap and must destroy it.
        BITMAP* bitmap = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        clear_to_color(bitmap, static_cast<int>(kUnwritten));
        return bitmap;
    }

    // Above the slice the ceiling mirrors the floor; the slice holds texture
    // column u stretched over its rows and shaded by 255 - hitStep.
    void expectColumn(int x, int hitStep, int u) {
        // The 64 texel rows in 16.16 fixed point are 1 << 22, shared out over the slice: hitStep
        // 209 leaves 480 - 418 = 62 rows and a step of 67650. hitStep must stay below 240, or no
        // rows are left to divide by.
        const int vStep = (1 << 22) / (kFrameHeightPx - 2 * hitStep);
        for (int row = 0; row < hitStep; ++row)
            ASSERT_EQ(pixel(frame, x, row), pixel(frame, x, kFrameHeightPx - 1 - row)) << "row " << row;
        for (int row = hitStep; row < kFrameHeightPx - hitStep; ++row)
            ASSERT_EQ(pixel(frame, x, row), static_cast<std::uint32_t>(
                                                shadeColor(wallTexel(u, (row - hitStep) * vStep >> 16), 255 - hitStep)))
                << "row " << row;
    }

    // From the pose, the view drawn by render into frame is the plain
    // reference's, which writes every pixel exactly once.
    template <typename Render>
    void expectViewLikeTheReference(const Pose& pose, Render render) {
        placeWalker(pose.position, pose.angle);
        // A pixel that render skips keeps the marker and so shows up as a difference.
        clear_to_color(frame, static_cast<int>(kUnwritten));
        render();
        BITMAP* reference = newFrame();
        std::vector<int> writes;
        renderReferenceView(reference, &writes);
        const std::string where = "pose (" + std::to_string(pose.position.x) + ", " + std::to_string(pose.position.y) +
                                  ") angle " + std::to_string(pose.angle);
        bool once = std::all_of(writes.begin(), writes.end(), [](int n) { return n == 1; });
        std::string firstDifference;
        for (int y = 0; y < kFrameHeightPx && firstDifference.empty(); ++y)
            for (int x = 0; x < kFrameWidthPx && firstDifference.empty(); ++x)
                if (pixel(frame, x, y) != pixel(reference, x, y))
                    firstDifference = "pixel " + std::to_string(x) + ", " + std::to_string(y);
        // The bitmap is freed before the assertions, since a failing ASSERT returns from this
        // function at once.
        destroy_bitmap(reference);
        ASSERT_TRUE(once) << "the reference wrote a pixel other than once at " << where;
        ASSERT_EQ(firstDifference, "") << "at " << where;
    }

    BITMAP* frame = nullptr;
};

struct ShadeCase {
    int colour;
    int factor;
    int shaded;
};

void PrintTo(const ShadeCase& c, std::ostream* out) {
    *out << std::hex << "{0x" << c.colour << ", " << std::dec << c.factor << ", 0x" << std::hex << c.shaded << '}';
}

class ShadeColor : public ::testing::TestWithParam<ShadeCase> {};

// Each channel becomes channel * factor / 256, rounded down: 0xB6 is 182, and 182 * 255 / 256
// gives 181, 0xB5. Even factor 255 therefore takes a full channel to 0xFE.
TEST_P(ShadeColor, ScalesEachChannelWithoutSpilling) {
    EXPECT_EQ(shadeColor(GetParam().colour, GetParam().factor), GetParam().shaded);
}

INSTANTIATE_TEST_SUITE_P(Colours, ShadeColor,
                         ::testing::Values(ShadeCase{0x5252B6, 255, 0x5151B5}, ShadeCase{0x5252B6, 16, 0x05050B},
                                           ShadeCase{0xFF0000, 255, 0xFE0000}, ShadeCase{0xFFFFFF, 255, 0xFEFEFE},
                                           ShadeCase{static_cast<int>(0xFF0000FFu), 128, 0x00007F}));

struct ColumnCase {
    std::string name;
    Pose pose;
    int column;
    // The march step that meets the wall, which is also the slice's first row and the number of
    // ceiling rows above it.
    int hitStep;
    int cellX;
    int cellY;
    int vStep;
    int textureColumn;  // -1: not known beforehand
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

class ColumnHits : public MazeDrawing, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnHits, MeetTheirWallAtTheKnownStepAndCell) {
    const ColumnCase& c = GetParam();
    placeWalker(c.pose.position, c.pose.angle);
    renderView(frame);
    renderColumn(frame, c.column);  // leaves the working vectors at this column

    EXPECT_EQ(static_cast<int>(std::floor(rayPoint.x)) >> 7, c.cellX);
    EXPECT_EQ(static_cast<int>(std::floor(rayPoint.y)) >> 7, c.cellY);
    // Along a wall face one coordinate hardly changes while the other advances, so their sum moves
    // about one texel per world unit and the mask repeats the texture every 64. floor comes before
    // the cast because a plain cast would round negative values towards zero.
    const int u = static_cast<int>(std::floor(rayPoint.x + rayPoint.y)) & 63;
    if (c.textureColumn >= 0) {
        EXPECT_EQ(u, c.textureColumn);
    }
    expectColumn(c.column, c.hitStep, u);

    BITMAP* reference = newFrame();
    ReferenceColumn expected = renderReferenceView(reference)[c.column];
    destroy_bitmap(reference);
    EXPECT_EQ(expected.hitStep, c.hitStep);
    EXPECT_EQ(expected.vStep, c.vStep);
}

// For the left edge, step 129 lies 79.92 / 111 = 0.72 cells deep and the ray leans 0.7 sideways
// per unit of depth: x is 1.5 + 0.72 = 2.22 and y is 1.5 - 0.504 = 0.996, just inside border row
// 0.
INSTANTIATE_TEST_SUITE_P(Columns, ColumnHits,
                         ::testing::Values(
                             // Along y = 192 world units to x about 522.
                             ColumnCase{"StartCentre", {{1.5f, 1.5f}, 0.0f}, 320, 209, 4, 1, 67650, 9},
                             ColumnCase{"StartLeftEdge", {{1.5f, 1.5f}, 0.0f}, 0, 129, 2, 0, 18893, -1},
                             // The nearest sample is already in the wall: 480 rows of it.
                             ColumnCase{"WallAtStepZero", {{3.9f, 1.5f}, 0.0f}, 320, 0, 4, 1, 8738, -1}),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

TEST_F(MazeDrawing, StartCentreColumnIsCeilingWallAndFloorAtTheirRows) {
    renderView(frame);
    renderColumn(frame, 320);
    EXPECT_NEAR(rayPoint.x, 522.0f, 1.0f);
    EXPECT_EQ(rayPoint.y, 192.0f);
    // Step 209 lies 79.92 / 31 = 2.578 cells ahead, so x + y is just under 714 and the texture
    // column is 713 & 63 = 9. The shade is 255 - 209 = 46.
    EXPECT_EQ(pixel(frame, 320, 209), static_cast<std::uint32_t>(shadeColor(wallTexel(9, 0), 46)));
    // The last of the slice's 62 rows: 61 * 67650 >> 16 is texel row 62.
    EXPECT_EQ(pixel(frame, 320, 270), static_cast<std::uint32_t>(shadeColor(wallTexel(9, 61 * 67650 >> 16), 46)));
    EXPECT_EQ(pixel(frame, 320, 208), pixel(frame, 320, 271));
}

// Only cell (16, 1) is a wall, and only the last, wrapped sample of the
// centre column lands in it: a 2-row slice of texel rows 0 and 32.
TEST_F(MazeDrawing, AHitAtTheLastStepIsATwoRowSlice) {
    std::fill(std::begin(mazeGrid), std::end(mazeGrid), 0);
    mazeGrid[16 * kMazeSizeCells + 1] = 1;
    // The texel row goes into green and the column into blue, so that rows 0 and 32 still differ
    // at shade 16: green 0 and 128 become 0 and 8.
    for (int u = 0; u < kTextureSizeTexels; ++u)
        for (int v = 0; v < kTextureSizeTexels; ++v)
            wallTexture[u * kTextureSizeTexels + v] = 0xF00000 | v << 10 | u << 2;
    // The last step is 79.92 cells deep, so x reaches 80.98 cells and wraps by 64 to 16.98.
    // Earlier samples miss cell 16: two neighbouring steps land at 14.38 and 17.05, and the last
    // but one at 41.02.
    placeWalker({1.0625f, 1.5f}, 0.0f);
    renderView(frame);
    renderColumn(frame, 320);

    const int u = static_cast<int>(std::floor(rayPoint.x + rayPoint.y)) & 63;
    EXPECT_EQ(static_cast<int>(std::floor(rayPoint.x)) & 0x1FFF, 2173);  // 10365.76, wrapped
    expectColumn(320, 239, u);
    EXPECT_EQ(pixel(frame, 320, 239), static_cast<std::uint32_t>(shadeColor(wallTexel(u, 0), 16)));
    EXPECT_EQ(pixel(frame, 320, 240), static_cast<std::uint32_t>(shadeColor(wallTexel(u, 32), 16)));

    BITMAP* reference = newFrame();
    ReferenceColumn expected = renderReferenceView(reference)[320];
    destroy_bitmap(reference);
    EXPECT_EQ(expected.hitStep, 239);
    EXPECT_EQ(expected.vStep, 2097152);
}

TEST_F(MazeDrawing, RenderColumnDrawsOnlyItsColumnAsTheViewDoes) {
    walkerAngle = 33.3f;
    renderView(frame);
    // 0 and 639 are the frame's edges, where a neighbour exists on one side only. The odd columns
    // fall inside a group when the view is drawn in an even number of lanes, yet renderColumn
    // starts a group at them.
    for (int x : {0, 7, 333, 639}) {
        BITMAP* single = newFrame();
        renderColumn(single, x);
        for (int y = 0; y < kFrameHeightPx; ++y) {
            ASSERT_EQ(pixel(single, x, y), pixel(frame, x, y)) << x << ", " << y;
            if (x > 0) {
                ASSERT_EQ(pixel(single, x - 1, y), kUnwritten);
            }
            if (x < kFrameWidthPx - 1) {
                ASSERT_EQ(pixel(single, x + 1, y), kUnwritten);
            }
        }
        destroy_bitmap(single);
    }
}

// Named poses that reach the corners of the arithmetic, then random ones.
std::vector<Pose> posesToCompare() {
    std::vector<Pose> poses = {
        {{1.5f, 1.5f}, 0.0f},           {{3.9f, 1.5f}, 0.0f},        {{1.5f, 1.5f}, 90.0f},
        {{1.5f, 1.5f}, -90.0f},         {{1.5f, 1.5f}, 180.0f},      {{1.5f, 1.5f}, 45.0f},
        {{2.0f, 2.0f}, 270.0f},         {{3.59f, 1.41f}, 12.5f},     {{62.6f, 62.6f}, 225.0f},
        {{1.5f, 1.5f}, 1.0e7f},         {{1.5f, 1.5f}, -3.3e9f},     {{30.25f, 17.75f}, 1.0e30f},
        {{-1000.25f, 5000.75f}, 33.0f}, {{1.0e6f, -1.0e6f}, 271.0f}, {{-0.001f, -0.001f}, 135.0f},
        {{64.0f, 0.0f}, 315.0f},
    };
    lcg::srand(77);
    auto unit = [] { return static_cast<float>(lcg::rand()) / 32768.0f; };
    for (int i = 0; i < 150; ++i) {
        // One draw per statement: the order of a call's arguments is the compiler's.
        const float cellX = static_cast<float>(lcg::rand() % 64);
        const float inCellX = unit();
        const float cellY = static_cast<float>(lcg::rand() % 64);
        const float inCellY = unit();
        const float turn = unit() - 0.5f;
        poses.push_back({Vec2(cellX + inCellX, cellY + inCellY), turn * (i % 10 == 0 ? 2.0e6f : 1440.0f)});
    }
    return poses;
}

struct MarcherCase {
    std::string name;
    const ColumnMarcher* marcher;
    bool (*available)();
};

void PrintTo(const MarcherCase& c, std::ostream* out) { *out << c.name; }

class FastViewMatchesReference : public MazeDrawing, public ::testing::WithParamInterface<MarcherCase> {};

TEST_P(FastViewMatchesReference, PixelForPixelOverManyPoses) {
    // Asked before the march is called, because running instructions the processor lacks would end
    // the whole test program.
    if (!GetParam().available()) GTEST_SKIP() << "this processor lacks " << GetParam().name;
    for (const Pose& pose : posesToCompare()) {
        expectViewLikeTheReference(pose, [&] { renderViewWith(frame, *GetParam().marcher); });
        // A failed ASSERT leaves only the helper, so without this check the loop would go on
        // through the remaining poses.
        if (HasFatalFailure()) return;
    }
}

// Every march built for this processor family, whichever the drawing picks.
std::vector<MarcherCase> marchersToCompare() {
    std::vector<MarcherCase> marchers;
#if defined(__x86_64__)
    marchers.push_back({"Baseline", &kBaselineMarcher, [] { return true; }});
    marchers.push_back({"Avx2", &kAvx2Marcher, [] { return __builtin_cpu_supports("avx2") != 0; }});
#endif
    // On x86-64 fastestMarcher() does not pick this march, so there it is compared only through
    // this list.
    marchers.push_back({"Portable", &kPortableMarcher, [] { return true; }});
    return marchers;
}

INSTANTIATE_TEST_SUITE_P(Marchers, FastViewMatchesReference, ::testing::ValuesIn(marchersToCompare()),
                         [](const ::testing::TestParamInfo<MarcherCase>& info) { return info.param.name; });

// Random poses anywhere, far outside the maze too, with headings of any size:
// the view that the program draws is still the reference's. SOAK_SEED replays.
TEST_F(MazeDrawing, RandomPosesAnywhereDrawTheReferenceView) {
    e2e::SeededRun run;
    std::mt19937& chooser = run.player();
    std::uniform_real_distribution<float> inMaze(-2.0f, kMazeSizeCells + 2.0f);
    std::uniform_real_distribution<float> farOut(-1.0e6f, 1.0e6f);
    std::uniform_real_distribution<float> heading(-1.0e9f, 1.0e9f);
    for (int i = 0; i < 200; ++i) {
        auto& place = i % 4 == 0 ? farOut : inMaze;
        // Braces evaluate from left to right, so a replayed seed gives the same x, y and heading.
        // Odd passes shrink the heading to within 1000 degrees; the far-out positions, at every
        // fourth pass, keep the full range.
        Pose pose{{place(chooser), place(chooser)}, i % 2 == 0 ? heading(chooser) : heading(chooser) * 1.0e-6f};
        expectViewLikeTheReference(pose, [&] { renderView(frame); });
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace raymaze
