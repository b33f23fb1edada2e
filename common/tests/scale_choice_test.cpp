// The scale of a game's window from each of its sources, and the fit.

#include "scale_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Scale 8, the largest a row expects, needs 5120 x 3904 px with the title bar, so this size never
// lowers a choice.
constexpr int kRoomyPx = 100'000;  // a desktop that fits any scale

struct ScaleCase {
    const char* name;
    // Outranks both other sources, even when it asks for 1 on a 288 dpi desktop.
    std::optional<int> requested;
    // Text, because its parsing is tested too: a whole number above zero counts, while 1.5, 0, a
    // word or an empty string leaves the choice to xftDpi.
    std::optional<std::string> gdkScale;
    // Divided by 96, rounded to the nearest whole number and held between 1 and 8: 143 gives 1.49
    // and so 1, 144 gives 1.5 and so 2, 1536 gives 16 and so 8.
    std::optional<std::string> xftDpi;
    // With both sizes empty the desktop is unknown, and the wanted scale stays as it is.
    std::optional<int> desktopWidthPx;
    std::optional<int> desktopHeightPx;
    int scale;
    // The choice before the fit, which may lower it but not below 1.
    int wantedScale;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class WindowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, FollowsTheFirstSourceSetThenFitsTheDesktop) {
    const ScaleCase& c = GetParam();
    const ScaleChoice choice =
        chooseWindowScale(ScaleSources{c.requested, c.gdkScale, c.xftDpi, c.desktopWidthPx, c.desktopHeightPx});
    EXPECT_EQ(choice.scale, c.scale);
    EXPECT_EQ(choice.wantedScale, c.wantedScale);
    EXPECT_EQ(choice.lowered(), c.scale < c.wantedScale);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, WindowScale,
    ::testing::Values(
        ScaleCase{"NothingSet", {}, {}, {}, kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"FlagWinsOverBoth", 3, "2", "192", kRoomyPx, kRoomyPx, 3, 3},
        ScaleCase{"FlagOfOneWinsOverAHighDpi", 1, {}, "288", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"GdkScaleWinsOverDpi", {}, "3", "96", kRoomyPx, kRoomyPx, 3, 3},
        ScaleCase{"GdkScaleFractionFallsToDpi", {}, "1.5", "192", kRoomyPx, kRoomyPx, 2, 2},
        ScaleCase{"GdkScaleZeroFallsToDpi", {}, "0", "192", kRoomyPx, kRoomyPx, 2, 2},
        ScaleCase{"GdkScaleWordFallsToOne", {}, "big", {}, kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"GdkScaleEmptyFallsToDpi", {}, "", "192", kRoomyPx, kRoomyPx, 2, 2},
        ScaleCase{"GdkScaleNegativeFallsToDpi", {}, "-2", "192", kRoomyPx, kRoomyPx, 2, 2},
        ScaleCase{"GdkScaleAboveEightIsEight", {}, "99999999999", {}, kRoomyPx, kRoomyPx, 8, 8},
        ScaleCase{"GdkScaleBeyondAnyIntegerIsEight", {}, "99999999999999999999999", {}, kRoomyPx, kRoomyPx, 8, 8},
        ScaleCase{"Dpi96", {}, {}, "96", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"Dpi192", {}, {}, "192", kRoomyPx, kRoomyPx, 2, 2},
        ScaleCase{"Dpi144RoundsUp", {}, {}, "144", kRoomyPx, kRoomyPx, 2, 2},
        ScaleCase{"Dpi143RoundsDown", {}, {}, "143", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiWithAFraction", {}, {}, "288.0", kRoomyPx, kRoomyPx, 3, 3},
        ScaleCase{"DpiBelow48IsAtLeastOne", {}, {}, "40", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiNotANumber", {}, {}, "lots", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiAboveEightTimesIsEight", {}, {}, "1536", kRoomyPx, kRoomyPx, 8, 8},
        ScaleCase{"DpiWithAnExponent", {}, {}, "1e9", kRoomyPx, kRoomyPx, 8, 8},
        ScaleCase{"DpiNegative", {}, {}, "-96", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiNan", {}, {}, "nan", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiInfinite", {}, {}, "inf", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiWithACommaIsNoNumber", {}, {}, "192,0", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiFollowedByAWord", {}, {}, "192dpi", kRoomyPx, kRoomyPx, 1, 1},
        // Nothing around the number: a sign, a space before or after it.
        ScaleCase{"DpiWithAPlusSign", {}, {}, "+192", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiAfterASpace", {}, {}, " 192", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiBeforeASpace", {}, {}, "192 ", kRoomyPx, kRoomyPx, 1, 1},
        ScaleCase{"DpiStartingWithItsPoint", {}, {}, ".192e3", kRoomyPx, kRoomyPx, 2, 2},
        // 960 + 64 px of title bar is exactly 1024.
        ScaleCase{"TwoFitsXvfbsScreen", {}, {}, "192", 1280, 1024, 2, 2},
        ScaleCase{"TwoLacksRoomForTheTitleBar", 2, {}, {}, 1280, 1023, 1, 2},
        ScaleCase{"TooNarrowForTwo", 2, {}, {}, 1279, kRoomyPx, 1, 2},
        ScaleCase{"FourOnFullHdIsLoweredToTwo", {}, "4", {}, 1920, 1080, 2, 4},
        ScaleCase{"ThreeOn4kStays", 3, {}, {}, 3840, 2160, 3, 3},
        ScaleCase{"TinyDesktopStillOne", 4, {}, {}, 320, 200, 1, 4},
        ScaleCase{"UnknownDesktopKeepsTheScale", 8, {}, {}, {}, {}, 8, 8}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(FullscreenScale, IsTheLargestThatFitsEitherWay) {
    EXPECT_EQ(largestScaleFitting(1280, 1024), 2);
    EXPECT_EQ(largestScaleFitting(1920, 1080), 2);
    EXPECT_EQ(largestScaleFitting(3840, 2160), 4);
    EXPECT_EQ(largestScaleFitting(1919, 1440), 2);
    EXPECT_EQ(largestScaleFitting(640, 480), 1);
    EXPECT_EQ(largestScaleFitting(320, 200), 1);
    EXPECT_EQ(largestScaleFitting(7680, 4320), 9);
}

TEST(DesktopSmallerThanTheFrame, KeepsScaleOneAndSaysTheFrameDoesNotFit) {
    const ScaleChoice tiny = chooseWindowScale(ScaleSources{{}, {}, "192", 320, 240});
    EXPECT_EQ(tiny.scale, 1);
    EXPECT_FALSE(tiny.frameFits);
    // The frame itself fits, its title bar not: no screen is that exact.
    EXPECT_TRUE(chooseWindowScale(ScaleSources{{}, {}, {}, 640, 480}).frameFits);
    EXPECT_TRUE(chooseWindowScale(ScaleSources{}).frameFits);
}

}  // namespace
