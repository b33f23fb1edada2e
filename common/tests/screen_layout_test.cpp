// Where the frame lies on a screen, the pointer mapped back into it, and the
// enlarged copy: each frame pixel an N x N block, nothing written around it.

#include "screen_layout.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "frame.h"
#include "frame_copy.h"

// Beside ScreenLayout's own namespace, where the printer's lookup finds it.
void PrintTo(const ScreenLayout& layout, std::ostream* out) {
    *out << '{' << layout.scale << ", " << layout.leftPx << ", " << layout.topPx << '}';
}

namespace {

TEST(FullscreenLayout, CentresTheLargestWholeScale) {
    const ScreenLayout onXvfb = fullscreenLayout(1280, 1024);
    EXPECT_EQ(onXvfb.scale, 2);
    EXPECT_EQ(onXvfb.leftPx, 0);
    EXPECT_EQ(onXvfb.topPx, 32);
    const ScreenLayout onFullHd = fullscreenLayout(1920, 1080);
    EXPECT_EQ(onFullHd.scale, 2);
    EXPECT_EQ(onFullHd.leftPx, 320);
    EXPECT_EQ(onFullHd.topPx, 60);
    // Above the window's largest scale: the copy takes any.
    const ScreenLayout on8k = fullscreenLayout(7680, 4320);
    EXPECT_EQ(on8k.scale, 9);
    EXPECT_EQ(on8k.leftPx, 960);
    EXPECT_EQ(on8k.topPx, 0);
}

struct PointCase {
    const char* name;
    ScreenLayout layout;
    int screenX, screenY;
    // The frame pixel expected, or both coordinates of kOffFrame when the screen pixel lies on the
    // border.
    int frameX, frameY;
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

class PointerMapping : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointerMapping, FindsTheFramePixelUnderTheScreenPixel) {
    const PointCase& c = GetParam();
    // The mapping takes off the layout's corner and divides by the scale: 960 - 320 = 640, halved,
    // is frame column 320.
    const FramePoint point = framePointAt(c.layout, c.screenX, c.screenY);
    EXPECT_EQ(point.x, c.frameX);
    EXPECT_EQ(point.y, c.frameY);
}

// The layout that fullscreenLayout gives for 1920 x 1080, written out so that these rows do not
// depend on that function.
constexpr ScreenLayout kFullHd{2, 320, 60};

// The border rows sit one pixel outside the frame, which covers columns 320 to 1599 and rows 60 to
// 1019. Column 319 matters most: 319 - 320 = -1, and -1 / 2 truncates to 0 in C++, so division
// alone would take it for frame column 0.
INSTANTIATE_TEST_SUITE_P(Points, PointerMapping,
                         ::testing::Values(PointCase{"OneToOne", windowLayout(1), 100, 60, 100, 60},
                                           PointCase{"OneToOneCorner", windowLayout(1), 639, 479, 639, 479},
                                           PointCase{"TwiceFirstOfBlock", windowLayout(2), 200, 120, 100, 60},
                                           PointCase{"TwiceLastOfBlock", windowLayout(2), 201, 121, 100, 60},
                                           PointCase{"ThriceLastPixel", windowLayout(3), 1919, 1439, 639, 479},
                                           PointCase{"FullscreenFirstPixel", kFullHd, 320, 60, 0, 0},
                                           PointCase{"FullscreenMiddle", kFullHd, 960, 540, 320, 240},
                                           PointCase{"FullscreenLastPixel", kFullHd, 1599, 1019, 639, 479},
                                           PointCase{"LeftBorder", kFullHd, 319, 540, kOffFrame.x, kOffFrame.y},
                                           PointCase{"TopBorder", kFullHd, 960, 59, kOffFrame.x, kOffFrame.y},
                                           PointCase{"RightBorder", kFullHd, 1600, 540, kOffFrame.x, kOffFrame.y},
                                           PointCase{"BottomBorder", kFullHd, 960, 1020, kOffFrame.x, kOffFrame.y},
                                           PointCase{"ScreenCorner", kFullHd, 0, 0, kOffFrame.x, kOffFrame.y}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// A frame whose every pixel differs from its neighbours, so that a block
// taken from the wrong pixel shows.
class EnlargedFrame : public ::testing::TestWithParam<ScreenLayout> {
protected:
    void SetUp() override {
        frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        // A failure here skips the test body, but TearDown still runs; destroy_bitmap accepts the
        // null pointer.
        ASSERT_NE(frame, nullptr);
        // Red and green hold the low eight bits of x and y and repeat after 256 pixels; blue holds
        // the higher bits, x in its low half and y in its high half. Pixel (300, 260) gets red 44,
        // green 4, blue 17.
        for (int y = 0; y < kFrameHeightPx; ++y)
            for (int x = 0; x < kFrameWidthPx; ++x)
                putpixel(frame, x, y, makecol(x & 0xFF, y & 0xFF, (x >> 8) | (y >> 8) << 4));
    }
    void TearDown() override { destroy_bitmap(frame); }
    BITMAP* frame = nullptr;
};

TEST_P(EnlargedFrame, MakesEachPixelABlockAndLeavesTheBorderAlone) {
    const ScreenLayout layout = GetParam();
    const int borderPx = 3;
    // The extra 3 px leave a border to the right and below even where the layout starts at 0, so a
    // copy that runs too far is seen: 643 x 483 for windowLayout(1).
    const int screenWidthPx = layout.leftPx * 2 + kFrameWidthPx * layout.scale + borderPx;
    const int screenHeightPx = layout.topPx * 2 + kFrameHeightPx * layout.scale + borderPx;
    BITMAP* screenBitmap = create_bitmap(screenWidthPx, screenHeightPx);
    ASSERT_NE(screenBitmap, nullptr);
    // No frame pixel is given this colour, since its blue is 0 to 2 or 16 to 18, never 3.
    const int border = makecol(1, 2, 3);
    // A new bitmap's contents are undefined, so the border needs a known colour before the copy.
    clear_to_color(screenBitmap, border);

    enlargeFrame(frame, screenBitmap, layout);

    int wrong = 0;
    for (int y = 0; y < screenHeightPx; ++y)
        for (int x = 0; x < screenWidthPx; ++x) {
            // Going back from each screen pixel checks the copy against the mapping that the
            // pointer uses, so the two must agree.
            const FramePoint point = framePointAt(layout, x, y);
            const bool onFrame = point.x != kOffFrame.x;
            const int expected = onFrame ? getpixel(frame, point.x, point.y) : border;
            // The count rises on every mismatch, but only the first five are printed, so a wholly
            // wrong copy does not flood the log.
            if (getpixel(screenBitmap, x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "screen pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
    destroy_bitmap(screenBitmap);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EnlargedFrame,
                         ::testing::Values(windowLayout(1), windowLayout(2), windowLayout(3), ScreenLayout{2, 320, 60},
                                           ScreenLayout{1, 7, 5}, ScreenLayout{9, 2, 1}));

}  // namespace
