// Every listed game on a desktop with a real window manager: the title
// bar's close button, the desktop's scale and F11.

#include <allegro.h>

#include "desktop.h"
#include "game_list.h"
#include "window_manager.h"
#include "x_session.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame.h"

namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
constexpr double kSwitchSeconds = 10.0;
constexpr int kFullscreenTopPx = (e2e::kScreenHeightPx - 2 * kFrameHeightPx) / 2;

class UnderAWindowManager : public ::testing::TestWithParam<GameCase> {
protected:
    void start(const std::string& arguments) {
        e2e::ReadyGame started =
            e2e::startUntilReady(GetParam().program, &server, arguments, GetParam().title, kStartSeconds);
        game = std::move(started.process);
        window = started.window;
    }
    void quit() {
        e2e::holdKey(display, XK_Escape);
        EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
    }
    // A real click on the decoration, where a player's would land. Outside
    // the game's window, Allegro's mouse never moves the pointer.
    void clickCloseButton() {
        const e2e::ScreenArea button = e2e::closeButtonOf(display, window);
        ASSERT_GT(button.width, 0) << "no frame around the window";
        e2e::click(display, DefaultRootWindow(display), button.x + button.width / 2, button.y + button.height / 2);
    }
    e2e::Image settledFrame() { return e2e::comparableFrame(display, window, GetParam().standsStill, kStartSeconds); }

    e2e::XServer server;
    e2e::WindowManager windowManager{server};
    Display* display = server.connection();
    std::unique_ptr<e2e::GameProcess> game;
    Window window = 0;
};

TEST_P(UnderAWindowManager, TheTitleBarsCloseButtonQuits) {
    start("");
    clickCloseButton();
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(UnderAWindowManager, AtTheDesktopsDoubleDpiTheWindowIsTwiceTodaysFrameAndFits) {
    start("");
    const e2e::Image today = settledFrame();
    quit();

    e2e::mergeResources(server.display(), "Xft.dpi: 192");
    start("");
    EXPECT_TRUE(e2e::twiceTheFrameInSharpBlocks(display, window, GetParam().standsStill, kStartSeconds));
    const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
    const e2e::ScreenArea work = e2e::workArea(display);
    const e2e::ScreenArea button = e2e::closeButtonOf(display, window);
    EXPECT_GE(button.y, work.y);
    EXPECT_GE(area.x, work.x);
    EXPECT_LE(area.x + area.width, work.x + work.width);
    EXPECT_LE(area.y + area.height, work.y + work.height);
    if (GetParam().standsStill) {
        const e2e::Image expected = e2e::enlargedTwice(today);
        e2e::waitUntil([&] { return e2e::screenshot(display, window, area.width, area.height) == expected; },
                       kStartSeconds);
        EXPECT_TRUE(e2e::samePicture(e2e::screenshot(display, window, area.width, area.height), expected));
    }
    quit();
}

// Escape released right after its press quits as a held one does. At double
// DPI each frame's copy holds Allegro's X lock longest, so its input thread
// often takes the press and the release together, between two looks at key[].
TEST_P(UnderAWindowManager, AnEscapeTapQuitsEvenAtDoubleDpi) {
    e2e::mergeResources(server.display(), "Xft.dpi: 192");
    start("");
    e2e::holdKey(display, XK_Escape, 0.0);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(UnderAWindowManager, F11FillsTheScreenAndF11AgainReturnsToTheWindow) {
    start("");
    const e2e::Image today = settledFrame();
    e2e::holdKey(display, XK_F11);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::someWindowFillsTheScreen(display); }, kSwitchSeconds));
    if (GetParam().standsStill) {
        const e2e::Image expected = e2e::enlargedTwice(today, kFullscreenTopPx, e2e::kScreenHeightPx);
        EXPECT_TRUE(e2e::waitUntil(
            [&] {
                return e2e::screenshot(display, DefaultRootWindow(display), e2e::kScreenWidthPx,
                                       e2e::kScreenHeightPx) == expected;
            },
            kSwitchSeconds));
    }
    e2e::holdKey(display, XK_F11);
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::someWindowFillsTheScreen(display); }, kSwitchSeconds));
    window = game->waitUntilReady(GetParam().title, kStartSeconds);
    const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
    EXPECT_EQ(area.width, kFrameWidthPx);
    EXPECT_EQ(area.height, kFrameHeightPx);
    // The new window's close button quits as the first one's did.
    clickCloseButton();
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Games, UnderAWindowManager, ::testing::ValuesIn(listedGames()),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.title; });

}  // namespace
