// Ridgewalk fullscreen under a window manager: the box that ends the walk is
// seen above the game and answered as in a window, under a tiling window
// manager too, which tiles the box and floats the game's window.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop.h"
#include "fullscreen_checks.h"
#include "game_descriptor.h"
#include "tiling_window_manager.h"
#include "x_session.h"

namespace ridgewalk {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
constexpr double kWalkSeconds = 60.0;
constexpr double kSwitchSeconds = 10.0;

enum class Desktop { Stacking, Tiling };

const char* nameOf(Desktop desktop) { return desktop == Desktop::Tiling ? "Tiling" : "Stacking"; }

void PrintTo(Desktop desktop, std::ostream* out) { *out << nameOf(desktop); }

class RidgewalkFullscreen : public ::testing::TestWithParam<Desktop> {};

TEST_P(RidgewalkFullscreen, TheBoxThatEndsTheWalkShowsAboveTheGameAndReturnEndsIt) {
    e2e::XServer server;
    std::optional<e2e::WindowManager> stacking;
    std::optional<e2e::TilingWindowManager> tiling;
    if (GetParam() == Desktop::Tiling)
        tiling.emplace(server);
    else
        stacking.emplace(server);
    Display* display = server.connection();
    e2e::GameProcess game(GAME_PROGRAM, &server, e2e::withArguments("--fullscreen"));
    game.waitUntilReady(kGameTitle, kStartSeconds);
    ASSERT_TRUE(
        e2e::waitUntil([&] { return e2e::someWindowCovers(display, e2e::wholeScreen(display)); }, kStartSeconds))
        << game.output();
    // Hopping right without pause ends in a pit or on the flag.
    e2e::keyDown(display, XK_Right);
    e2e::keyDown(display, XK_space);
    const e2e::MessageBox box = game.requireMessageBox(kWalkSeconds);
    e2e::keyUp(display, XK_space);
    e2e::keyUp(display, XK_Right);
    EXPECT_TRUE(box.text == "Win!\n" || box.text == "Lose!\n") << box.text;
    // On a tiling desktop the game steps aside once the box is tiled.
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::boxShowsOnScreen(display, box); }, kSwitchSeconds));
    game.dismiss(box);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Desktops, RidgewalkFullscreen, ::testing::Values(Desktop::Stacking, Desktop::Tiling),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace ridgewalk
