// Which monitor a fullscreen covers and where the frame lies on it, and the
// room a new window's scale fits: one table of monitor arrangements.

#include "monitor_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ScreenRect kLeft{0, 0, 1920, 1080};
constexpr ScreenRect kRight{1920, 0, 1920, 1080};
constexpr ScreenRect kBelow{0, 1080, 1280, 1024};
constexpr ScreenRect kShortRight{1920, 0, 1280, 720};
constexpr int kLargestInt = 2147483647;

struct PlacementCase {
    const char* name;
    MonitorSet desktop;
    std::optional<ScreenRect> window;  // the window's inside, if open
    ScreenRect screen;                 // the fullscreen expected
    // The offsets count from the screen's own corner, not the root's: at scale 2 on kRight they
    // are (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60, the same as on kLeft.
    ScreenLayout layout;               // the frame on it
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class FullscreenPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FullscreenPlacementTable, CoversTheWindowsMonitorWithTheFrameCentred) {
    const PlacementCase& c = GetParam();
    const FullscreenPlacement placement = placeFullscreen(c.desktop, c.window);
    EXPECT_EQ(placement.screen, c.screen);
    EXPECT_EQ(placement.layout.scale, c.layout.scale);
    EXPECT_EQ(placement.layout.leftPx, c.layout.leftPx);
    EXPECT_EQ(placement.layout.topPx, c.layout.topPx);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, FullscreenPlacementTable,
    ::testing::Values(
        PlacementCase{"OneMonitor", {{kLeft}, 0, kLeft}, ScreenRect{100, 100, 640, 480}, kLeft, {2, 320, 60}},
        PlacementCase{
            "NoMonitorKnownTakesTheRoot", {{}, 0, {0, 0, 1280, 1024}}, std::nullopt, {0, 0, 1280, 1024}, {2, 0, 32}},
        PlacementCase{"SideBySideWindowOnTheRight",
                      {{kLeft, kRight}, 0, {0, 0, 3840, 1080}},
                      ScreenRect{2200, 300, 640, 480},
                      kRight,
                      {2, 320, 60}},
        PlacementCase{"SideBySideStartingOnThePrimary",
                      {{kLeft, kRight}, 1, {0, 0, 3840, 1080}},
                      std::nullopt,
                      kRight,
                      {2, 320, 60}},
        PlacementCase{"OneAboveTheOther",
                      {{kLeft, kBelow}, 0, {0, 0, 1920, 2104}},
                      ScreenRect{300, 1500, 640, 480},
                      kBelow,
                      {2, 0, 32}},
        PlacementCase{"StraddlingTheSeamCentreRight",
                      {{kLeft, kRight}, 0, {0, 0, 3840, 1080}},
                      ScreenRect{1700, 300, 640, 480},
                      kRight,
                      {2, 320, 60}},
        PlacementCase{"StraddlingTheSeamCentreLeft",
                      {{kLeft, kRight}, 1, {0, 0, 3840, 1080}},
                      ScreenRect{1500, 300, 640, 480},
                      kLeft,
                      {2, 320, 60}},
        PlacementCase{"CentreOnNoMonitorTakesTheMostOverlapped",
                      {{kLeft, kShortRight}, 0, {0, 0, 3200, 1080}},
                      ScreenRect{2000, 600, 640, 480},
                      kShortRight,
                      {1, 320, 120}},
        PlacementCase{"MonitorSmallerThanTheFrame",
                      {{{0, 0, 320, 240}}, 0, {0, 0, 320, 240}},
                      std::nullopt,
                      {0, 0, 640, 480},
                      {1, 0, 0}},
        PlacementCase{"WindowAtTheLargestCoordinates",
                      {{kLeft, kRight}, 1, {0, 0, 3840, 1080}},
                      ScreenRect{kLargestInt, kLargestInt, kLargestInt, kLargestInt},
                      kRight,
                      {2, 320, 60}},
        PlacementCase{"MonitorLowerThanTheFrame",
                      {{{1920, 0, 800, 400}}, 0, {0, 0, 2720, 1080}},
                      std::nullopt,
                      {1920, 0, 800, 480},
                      {1, 80, 0}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

struct RoomCase {
    const char* name;
    MonitorSet desktop;
    // Without a value the room is the whole primary monitor, or the root when no monitor is known.
    std::optional<ScreenRect> workArea;
    ScreenRect room;
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

class WindowRoomTable : public ::testing::TestWithParam<RoomCase> {};

TEST_P(WindowRoomTable, IsThePrimaryMonitorLessThePanels) {
    const RoomCase& c = GetParam();
    EXPECT_EQ(windowRoom(c.desktop, c.workArea), c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, WindowRoomTable,
    ::testing::Values(
        RoomCase{"OneMonitorNoPanel", {{kLeft}, 0, kLeft}, std::nullopt, kLeft},
        RoomCase{"OneMonitorWithAPanel", {{kLeft}, 0, kLeft}, ScreenRect{0, 0, 1920, 1050}, {0, 0, 1920, 1050}},
        RoomCase{"LaptopBesideA4kMonitor",
                 {{{0, 0, 1366, 768}, {1366, 0, 3840, 2160}}, 0, {0, 0, 5206, 2160}},
                 ScreenRect{0, 0, 5206, 2130},
                 {0, 0, 1366, 768}},
        RoomCase{"PrimaryOnTheRightWithAPanel",
                 {{kLeft, kRight}, 1, {0, 0, 3840, 1080}},
                 ScreenRect{0, 30, 3840, 1050},
                 {1920, 30, 1920, 1050}},
        RoomCase{"WorkAreaAtTheLargestCoordinates",
                 {{kLeft}, 0, kLeft},
                 ScreenRect{kLargestInt, kLargestInt, kLargestInt, kLargestInt},
                 kLeft},
        RoomCase{"NoMonitorKnownTakesTheRoot", {{}, 0, {0, 0, 1280, 1024}}, std::nullopt, {0, 0, 1280, 1024}}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

}  // namespace
