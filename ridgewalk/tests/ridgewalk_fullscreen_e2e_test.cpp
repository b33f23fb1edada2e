// Ridgewalk fullscreen under a window manager: the box that ends the walk is
// seen above the game and answered as in a window.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

#include "desktop.h"
#include "fullscreen_checks.h"
#include "game_descriptor.h"
#include "x_session.h"

namespace ridgewalk {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
constexpr double kWalkSeconds = 60.0;

TEST(RidgewalkFullscreen, TheBoxThatEndsTheWalkShowsAboveTheGameAndReturnEndsIt) {
    e2e::XServer server;
    e2e::WindowManager windowManager(server);
    Display* display = server.connection();
    e2e::GameProcess game(GAME_PROGRAM, &server, e2e::withArguments("--fullscreen"));
    game.waitUntilReady(kGameTitle, kStartSeconds);
    const e2e::ScreenArea wholeScreen{0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0)};
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::someWindowCovers(display, wholeScreen); }, kStartSeconds))
        << game.output();
    // Hopping right without pause ends in a pit or on the flag.
    e2e::keyDown(display, XK_Right);
    e2e::keyDown(display, XK_space);
    std::optional<e2e::MessageBox> box = game.waitForMessageBox(kWalkSeconds);
    e2e::keyUp(display, XK_space);
    e2e::keyUp(display, XK_Right);
    ASSERT_TRUE(box.has_value()) << game.output();
    EXPECT_TRUE(box->text == "Win!\n" || box->text == "Lose!\n") << box->text;
    EXPECT_TRUE(e2e::boxShowsOnScreen(display, *box));
    game.dismiss(*box);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

}  // namespace
}  // namespace ridgewalk
