// Every listed game on a screen of two monitors: its fullscreen covers one
// monitor, the one that holds its window, whether a window manager makes it
// fullscreen or Allegro does (also where the window manager says it would and
// does not), and F11 gives the window back where it was.

#include <allegro.h>

#include "desktop.h"
#include "fullscreen_checks.h"
#include "stand_in.h"
#include "window_manager.h"
#include "x_session.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "frame.h"
#include "game_list.h"

namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
constexpr double kSwitchSeconds = 10.0;
constexpr int kMonitorScale = 2;           // a 640x480 frame on a 1920x1080 monitor
constexpr int kWindowOnTheRightXPx = 300;  // from the right monitor's left edge
constexpr int kWindowOnTheRightYPx = 200;

// The frame a monitor shows, when it shows one frame at the scale, centred
// and on black: each frame pixel a uniform block, nothing around it.
std::optional<e2e::Image> frameShownOn(const e2e::Image& monitor, int scale) {
    const int leftPx = (monitor.width - kFrameWidthPx * scale) / 2;
    const int topPx = (monitor.height - kFrameHeightPx * scale) / 2;
    e2e::Image frame{kFrameWidthPx, kFrameHeightPx, {}};
    for (int y = 0; y < monitor.height; ++y)
        for (int x = 0; x < monitor.width; ++x) {
            const int frameX = (x - leftPx) / scale;
            const int frameY = (y - topPx) / scale;
            const bool inFrame = x >= leftPx && y >= topPx && frameX < kFrameWidthPx && frameY < kFrameHeightPx;
            const std::uint32_t expected =
                inFrame ? monitor.at(leftPx + frameX * scale, topPx + frameY * scale) : std::uint32_t{0};
            if (monitor.at(x, y) != expected) return std::nullopt;
        }
    for (int y = 0; y < kFrameHeightPx; ++y)
        for (int x = 0; x < kFrameWidthPx; ++x)
            frame.pixels.push_back(monitor.at(leftPx + x * scale, topPx + y * scale));
    return frame;
}

class OnTwoMonitors : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { e2e::splitIntoTwoMonitors(server); }

    // With a sound device, so that no box interrupts it.
    void start(const std::string& arguments) {
        e2e::ReadyGame started =
            e2e::startUntilReady(programPath(GetParam()), &server, arguments, windowTitle(GetParam()), kStartSeconds);
        game = std::move(started.process);
        window = started.window;
    }
    void quit() {
        e2e::holdKey(display, XK_Escape);
        EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
    }

    e2e::XServer server{e2e::kTwoMonitorsScreenSize};
    Display* display = server.connection();
    std::unique_ptr<e2e::GameProcess> game;
    Window window = 0;
};

class OnTwoMonitorsUnderAWindowManager : public OnTwoMonitors {
protected:
    // The window manager reads the monitors as it starts.
    void SetUp() override {
        OnTwoMonitors::SetUp();
        windowManager = std::make_unique<e2e::WindowManager>(server);
    }
    std::unique_ptr<e2e::WindowManager> windowManager;
};

TEST_P(OnTwoMonitorsUnderAWindowManager, F11FillsTheRightMonitorAndF11AgainGivesTheWindowBack) {
    const e2e::Image leftBefore = e2e::shotOfArea(display, e2e::kLeftMonitor);
    start("");
    XMoveWindow(display, window, e2e::kRightMonitor.x + kWindowOnTheRightXPx, kWindowOnTheRightYPx);
    XSync(display, False);
    ASSERT_TRUE(
        e2e::waitUntil([&] { return e2e::areaOnScreen(display, window).x > e2e::kRightMonitor.x; }, kSwitchSeconds));
    const e2e::ScreenArea windowed = e2e::areaOnScreen(display, window);
    ASSERT_EQ(windowed.width, kFrameWidthPx);
    // A game that stands still shows the same frame fullscreen.
    const bool standsStill = standsStillWhileIdle(GetParam());
    const e2e::Image frame = e2e::comparableFrame(display, window, standsStill, kStartSeconds);

    e2e::holdKey(display, XK_F11);
    EXPECT_TRUE(
        e2e::waitUntil([&] { return e2e::areaOnScreen(display, window) == e2e::kRightMonitor; }, kSwitchSeconds));
    EXPECT_TRUE(e2e::hasWindowState(display, window, "_NET_WM_STATE_FULLSCREEN"));
    EXPECT_TRUE(e2e::inClientList(display, window));
    std::optional<e2e::Image> shown;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            shown = frameShownOn(e2e::shotOfArea(display, e2e::kRightMonitor), kMonitorScale);
            return shown.has_value() && (!standsStill || *shown == frame);
        },
        kSwitchSeconds));
    EXPECT_TRUE(e2e::samePicture(e2e::shotOfArea(display, e2e::kLeftMonitor), leftBefore));

    e2e::holdKey(display, XK_F11);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::areaOnScreen(display, window) == windowed; }, kSwitchSeconds));
    EXPECT_FALSE(e2e::hasWindowState(display, window, "_NET_WM_STATE_FULLSCREEN"));
    // The window's close button still quits: a click on the decoration,
    // outside the game's window, where Allegro's mouse never moves the pointer.
    const e2e::ScreenArea button = e2e::closeButtonOf(display, window);
    ASSERT_GT(button.width, 0) << "no frame around the window";
    e2e::click(display, DefaultRootWindow(display), button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Games, OnTwoMonitorsUnderAWindowManager, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

using OnTwoMonitorsWithoutAWindowManager = OnTwoMonitors;

TEST_P(OnTwoMonitorsWithoutAWindowManager, FullscreenCoversTheFirstMonitorAlone) {
    start("--fullscreen");
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::someWindowCovers(display, e2e::kLeftMonitor); }, kStartSeconds))
        << game->output();
    EXPECT_FALSE(e2e::someWindowCovers(display, e2e::wholeScreen(display)));
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return frameShownOn(e2e::shotOfArea(display, e2e::kLeftMonitor), kMonitorScale).has_value(); },
        kSwitchSeconds));
    quit();
}

INSTANTIATE_TEST_SUITE_P(Games, OnTwoMonitorsWithoutAWindowManager, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A window manager that lists fullscreen and never gives it.
class OnTwoMonitorsUnderAWindowManagerThatRefusesFullscreen : public OnTwoMonitors {
protected:
    void SetUp() override {
        OnTwoMonitors::SetUp();
        windowManager = std::make_unique<e2e::StandInWindowManager>(server, e2e::HeldMaps::NoneAndFullscreenRefused);
    }
    std::unique_ptr<e2e::StandInWindowManager> windowManager;
};

TEST_P(OnTwoMonitorsUnderAWindowManagerThatRefusesFullscreen, FullscreenIsAllegrosOwnOnTheFirstMonitorAndSaysSo) {
    start("--fullscreen");
    // Allegro's window, which no window manager manages, not the game's
    // window left as the window manager placed it.
    XWindowAttributes shown{};
    ASSERT_TRUE(XGetWindowAttributes(display, window, &shown));
    EXPECT_TRUE(shown.override_redirect);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::someWindowCovers(display, e2e::kLeftMonitor); }, kStartSeconds))
        << game->output();
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return frameShownOn(e2e::shotOfArea(display, e2e::kLeftMonitor), kMonitorScale).has_value(); },
        kSwitchSeconds));
    EXPECT_EQ(game->output(), GetParam() +
                                  ": the window manager did not make the window fullscreen; using Allegro's "
                                  "fullscreen instead\n");
    quit();
}

INSTANTIATE_TEST_SUITE_P(Games, OnTwoMonitorsUnderAWindowManagerThatRefusesFullscreen, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
