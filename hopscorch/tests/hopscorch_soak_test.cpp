// The real hopscorch program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>

#include "game_descriptor.h"
#include "hopscorch_screen.h"
#include "memcheck_session.h"
#include "soak_session.h"
#include "x_session.h"

namespace hopscorch {
namespace {

constexpr double kStartSeconds = 30.0;  // valgrind starts slowly
constexpr double kExitSeconds = 30.0;
constexpr double kSoakFallbackSeconds = 150.0;

using hopscorch_screen::showsGameOver;

// A game ends only on Escape, so each game is played to its "Game Over" and
// the next one started, until the time is up.
TEST(HopscorchSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    e2e::SoakPlay play;
    play.start = [](e2e::GameProcess& game, Display* display) {
        const Window window = game.waitUntilReady(kGameTitle, kStartSeconds);
        hopscorch_screen::startFromTitle(display, window);
        return window;
    };
    play.ended = [](e2e::GameProcess&, Display* display, Window window) {
        return showsGameOver(e2e::screenshot(display, window));
    };
    play.move = [](Display* display, Window, std::mt19937& player) {
        if (player() % 2 == 0) e2e::holdKey(display, XK_space, (player() % 400) / 1000.0 + 0.02);
        e2e::sleepSeconds((player() % 300) / 1000.0);
    };
    play.finish = [](e2e::GameProcess&, Display* display, Window) { e2e::holdKey(display, XK_Escape); };
    play.exitSeconds = kExitSeconds;
    e2e::expectRandomPlayKeepsMemoryFlat(GAME_PROGRAM, play, kSoakFallbackSeconds);
}

TEST(HopscorchSoak, ScriptedSessionUnderMemcheckIsClean) {
    e2e::expectCleanMemcheckSession(
        GAME_PROGRAM, [](e2e::GameProcess& game) { return game.waitUntilReady(kGameTitle, kStartSeconds); },
        [](Display* display, Window window) {
            hopscorch_screen::startFromTitle(display, window);
            e2e::sleepSeconds(0.5);
            e2e::holdKey(display, XK_space);
            ASSERT_TRUE(showsGameOver(e2e::waitForScreen(display, window, showsGameOver, kStartSeconds)));
        });
}

}  // namespace
}  // namespace hopscorch
