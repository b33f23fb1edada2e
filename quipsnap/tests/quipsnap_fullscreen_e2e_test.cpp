// Quipsnap started fullscreen, under a window manager, on a machine without a
// sound device: both of its sound boxes are seen and answered as in a window,
// in the same words, and then the game is fullscreen again, unless F11 was
// pressed in the game while a box was up: that press is answered once the
// boxes are closed. A tiling window manager, which tiles the boxes and floats
// the game's window, shows them above the game too.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop.h"
#include "fullscreen_checks.h"
#include "game_descriptor.h"
#include "tiling_window_manager.h"
#include "x_session.h"

namespace quipsnap {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kSwitchSeconds = 10.0;
constexpr double kExitSeconds = 10.0;
constexpr double kStaysSeconds = 1.0;

struct BoxCase {
    const char* name;
    bool f11DuringTheFirstBox;
    bool fullscreenAfter;
    bool tiling;  // under i3 rather than openbox
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class QuipsnapFullscreen : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QuipsnapFullscreen, BothSoundBoxesShowAboveTheGameWhichThenTakesTheScreenItWasLeftOn) {
    e2e::XServer server;
    std::optional<e2e::WindowManager> stacking;
    std::optional<e2e::TilingWindowManager> tiling;
    if (GetParam().tiling)
        tiling.emplace(server);
    else
        stacking.emplace(server);
    Display* display = server.connection();
    e2e::GameProcess game(GAME_PROGRAM, &server, e2e::withArguments("--fullscreen", e2e::Sound::NoDevice));
    const char* const kTexts[] = {"ERROR:  Failure to install sound.  Attempting to run without sound.\n",
                                  "REPORT:  Insufficient digital voices available\n"};
    for (const char* text : kTexts) {
        const e2e::MessageBox box = game.requireMessageBox(kStartSeconds);
        EXPECT_EQ(box.text, text);
        // On a tiling desktop the game steps aside once the box is tiled.
        EXPECT_TRUE(e2e::waitUntil([&] { return e2e::boxShowsOnScreen(display, box); }, kSwitchSeconds)) << box.text;
        // The boxes come after the game has installed its keyboard: it
        // listens, though it has drawn nothing yet.
        if (GetParam().f11DuringTheFirstBox && text == kTexts[0]) {
            e2e::focus(display, game.waitForWindow(kGameTitle, kStartSeconds));
            e2e::holdKey(display, XK_F11);
        }
        game.dismiss(box);
    }
    const Window window = game.waitUntilReady(kGameTitle, kStartSeconds);
    const e2e::ScreenArea wholeScreen = e2e::wholeScreen(display);
    const auto onTheScreenAsked = [&] {
        const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
        const bool fullscreen = e2e::hasWindowState(display, window, "_NET_WM_STATE_FULLSCREEN") &&
                                area.width == wholeScreen.width && area.height == wholeScreen.height;
        return fullscreen == GetParam().fullscreenAfter && (fullscreen || area.width < wholeScreen.width);
    };
    EXPECT_TRUE(e2e::waitUntil(onTheScreenAsked, kSwitchSeconds));
    // A check that it does not move on: it stays there.
    e2e::sleepSeconds(kStaysSeconds);
    EXPECT_TRUE(onTheScreenAsked());
    e2e::pressCloseButton(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Boxes, QuipsnapFullscreen,
                         ::testing::Values(BoxCase{"Answered", false, true, false},
                                           BoxCase{"AnsweredAfterF11InTheGame", true, false, false},
                                           BoxCase{"AnsweredOnATilingDesktop", false, true, true}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quipsnap
