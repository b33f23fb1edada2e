// Quipsnap started fullscreen, under a window manager, on a machine without a
// sound device: both of its sound boxes are seen and answered as in a window,
// and then the game is fullscreen again.

#include <gtest/gtest.h>

#include <string>

#include "fullscreen_checks.h"
#include "game_descriptor.h"
#include "x_session.h"

namespace quipsnap {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kSwitchSeconds = 10.0;
constexpr double kExitSeconds = 10.0;

TEST(QuipsnapFullscreen, BothSoundBoxesShowAboveTheGameWhichThenGoesBackToFullscreen) {
    e2e::XServer server;
    e2e::WindowManager windowManager(server);
    Display* display = server.connection();
    e2e::GameProcess game(GAME_PROGRAM, &server,
                          {.extraEnvironment = {},
                           .commandPrefix = {"sh", "-c", "exec \"$0\" --fullscreen"},
                           .sound = e2e::Sound::NoDevice});
    const char* const kTexts[] = {"ERROR:  Failure to install sound.  Attempting to run without sound.\n", "REPORT:  "};
    for (const char* text : kTexts) {
        std::optional<e2e::MessageBox> box = game.waitForMessageBox(kStartSeconds);
        ASSERT_TRUE(box.has_value()) << game.output();
        EXPECT_EQ(box->text.rfind(text, 0), 0u) << box->text;
        EXPECT_TRUE(e2e::boxShowsOnScreen(display, *box)) << box->text;
        game.dismiss(*box);
    }
    const Window window = game.waitForWindow(kGameTitle, kStartSeconds);
    const e2e::ScreenArea wholeScreen{0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0)};
    bool fullscreen = false;
    for (double waited = 0; waited < kSwitchSeconds && !fullscreen; waited += e2e::kPollIntervalSeconds) {
        const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
        fullscreen = e2e::hasWindowState(display, window, "_NET_WM_STATE_FULLSCREEN") &&
                     area.width == wholeScreen.width && area.height == wholeScreen.height;
        if (!fullscreen) e2e::sleepSeconds(e2e::kPollIntervalSeconds);
    }
    EXPECT_TRUE(fullscreen);
    e2e::pressCloseButton(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

}  // namespace
}  // namespace quipsnap
