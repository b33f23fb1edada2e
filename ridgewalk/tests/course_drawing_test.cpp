#include <allegro.h>
#include <gtest/gtest.h>

#include "course.h"
#include "course_fixture.h"
#include "ink_box.h"

namespace ridgewalk {
namespace {

constexpr int kGlyphPx = 8;

class CourseDrawing : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        ASSERT_NE(frame, nullptr);
        clear_to_color(frame, makecol(1, 2, 3));  // anything the frame must paint over
    }
    void TearDown() override {
        destroy_bitmap(frame);
        CourseFixture::TearDown();
    }

    // The walker well away from the place a case looks at.
    void drawWithWalkerAt(int scrollX, int walkerX, int walkerY) {
        course.scrollX = scrollX;
        course.walkerX = walkerX;
        course.walkerY = walkerY;
        course.draw(frame);
    }
    int at(int x, int y) const { return getpixel(frame, x, y); }

    BITMAP* frame = nullptr;
    const int sky = makecol(128, 196, 255);
    const int band = makecol(64, 96, 128);
    const int column = makecol(64, 128, 32);
    const int flag = makecol(255, 0, 0);
    const int pole = makecol(196, 196, 196);
    const int walker = makecol(255, 196, 32);
    const int bubble = makecol(255, 64, 0);
    const int text = makecol(255, 255, 0);
};

TEST_F(CourseDrawing, FirstFrameShowsTheWalkerAboveColumnTwoWithItsFeetOnRow192) {
    course.draw(frame);
    EXPECT_EQ(inkBox(frame, walker), (InkBox{64, 128, 96, 192}));
    EXPECT_EQ(at(80, 136), walker);  // the head's centre
    EXPECT_EQ(at(80, 150), walker);  // the body
    EXPECT_EQ(at(72, 192), walker);  // the left foot
    EXPECT_EQ(at(88, 192), walker);  // the right foot
    EXPECT_EQ(at(80, 193), sky);
    EXPECT_TRUE(inkBox(frame, bubble).empty());
    EXPECT_TRUE(inkBox(frame, text).empty());
}

TEST_F(CourseDrawing, ColumnsInViewAtTheLeftEndReachTheRightEdge) {
    drawWithWalkerAt(0, 64, 400);
    for (int i = 0; i < 20; ++i) {
        int middle = 32 * i + 16;
        int top = kFrameHeightPx - 32 * course.columnHeights[i];
        EXPECT_EQ(at(middle, top), column) << "column " << i;
        EXPECT_EQ(at(middle, top - 1), sky) << "column " << i;
        EXPECT_EQ(at(middle, kFrameHeightPx - 1), column) << "column " << i;
    }
    EXPECT_EQ(at(639, 416), column);  // column 19's last pixel column
    EXPECT_EQ(at(639, 415), sky);
    EXPECT_EQ(at(0, 0), sky);
}

struct PixelCase {
    const char* name;
    int scrollX;
    int x;
    int y;
    int colourIndex;
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }

enum ColourIndex { kSky, kBand, kColumn, kFlag, kPole };

class FramePixels : public CourseDrawing, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(FramePixels, ShowTheCourseAtTheScrolledPlace) {
    const int colours[] = {sky, band, column, flag, pole};
    drawWithWalkerAt(GetParam().scrollX, GetParam().scrollX + 600, 400);
    EXPECT_EQ(at(GetParam().x, GetParam().y), colours[GetParam().colourIndex]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePixels,
    ::testing::Values(
        // each column is 33 px wide; the next one is drawn over its last pixel column
        PixelCase{"WallOverlapsTheLevelGround", 0, 32, 280, kColumn},
        PixelCase{"SkyRightOfTheWallOverlap", 0, 33, 280, kSky},
        PixelCase{"StaircaseTopOverlapsTheGroundBelow", 500, 332, 380, kColumn},
        PixelCase{"SkyRightOfTheStaircaseOverlap", 500, 333, 380, kSky},
        // the pits: height-1 columns cover the lower half of the band, height 0 only the bottom row
        PixelCase{"BandTopOverThePit", 1100, 130, 416, kBand},
        PixelCase{"BandAboveTheHeightOneColumn", 1100, 130, 447, kBand},
        PixelCase{"HeightOneColumnTop", 1100, 130, 448, kColumn},
        PixelCase{"SkyAboveTheBandOverThePit", 1100, 130, 415, kSky},
        PixelCase{"BandOverTheHeightZeroColumn", 1100, 480, 478, kBand},
        PixelCase{"HeightZeroColumnBottomRow", 1100, 480, 479, kColumn},
        // flag on the last column: its middle at screen x 1856 - 16 - 1500 = 340, top on row 192
        PixelCase{"PoleFootOverTheColumnTop", 1500, 340, 192, kPole},
        PixelCase{"PoleOverThePennantsEdge", 1500, 340, 140, kPole}, PixelCase{"PoleTop", 1500, 340, 128, kPole},
        PixelCase{"SkyAboveThePole", 1500, 340, 127, kSky}, PixelCase{"PennantInside", 1500, 345, 144, kFlag},
        PixelCase{"PennantTip", 1500, 356, 144, kFlag}, PixelCase{"SkyBeyondTheTip", 1500, 357, 144, kSky},
        PixelCase{"SkyBelowThePennant", 1500, 345, 165, kSky},
        PixelCase{"LastColumnRightEdge", 1500, 356, 300, kColumn},
        // past the end of the course only sky and band
        PixelCase{"SkyPastTheEnd", 1500, 357, 300, kSky}, PixelCase{"BandPastTheEnd", 1500, 500, 416, kBand},
        PixelCase{"BandToTheBottomRight", 1500, 639, 479, kBand}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseDrawing, WalkerIsDrawnRelativeToTheView) {
    drawWithWalkerAt(1000, 1320, 96);
    EXPECT_EQ(inkBox(frame, walker), (InkBox{320, 320, 352, 384}));
}

// Radius 30 around x 316 and row 480 - 96 + 4, for a take-off at walkerX 300
// from 64 px.
const InkBox kBubbleAtTakeOff{286, 358, 346, 418};

// The bubble is drawn after the walker: its head, 28 px above the centre of
// a bubble 30 px across, is covered.
TEST_F(CourseDrawing, BubbleAtTheTakeOffPlaceWhileRisingCoversTheWalker) {
    standAt(300);
    steps(1, kSpace);
    course.draw(frame);
    EXPECT_EQ(inkBox(frame, bubble), kBubbleAtTakeOff);
    EXPECT_EQ(at(316, 360), bubble);
    InkBox shout = inkBox(frame, text);
    ASSERT_FALSE(shout.empty());
    // "Crikey!" centred on x 316, its 8 rows from row 480 - 96 = 384
    EXPECT_GE(shout.left, 316 - 7 * kGlyphPx / 2);
    EXPECT_LE(shout.right, 316 + 7 * kGlyphPx / 2 - 1);
    EXPECT_GE(shout.top, 384);
    EXPECT_LE(shout.bottom, 391);
    EXPECT_LE(shout.left, 316 - 3 * kGlyphPx);  // the whole word, not a part
}

TEST_F(CourseDrawing, BubbleStaysForFifteenStepsAfterTakeOffAndGoesAtThePeak) {
    standAt(300);
    steps(1, kSpace);
    for (int stepsAfterTakeOff = 1; stepsAfterTakeOff <= 16; ++stepsAfterTakeOff) {
        steps(1);
        course.draw(frame);
        bool rising = stepsAfterTakeOff <= 15;
        EXPECT_EQ(inkBox(frame, bubble), rising ? kBubbleAtTakeOff : InkBox{}) << "step " << stepsAfterTakeOff;
        EXPECT_EQ(!inkBox(frame, text).empty(), rising) << "step " << stepsAfterTakeOff;
    }
    EXPECT_EQ(course.walkerY, 304);
}

}  // namespace
}  // namespace ridgewalk
