// The real raymaze program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game_descriptor.h"
#include "memcheck_session.h"
#include "soak_session.h"
#include "x_session.h"

namespace raymaze {
namespace {

constexpr double kStartSeconds = 60.0;  // memcheck starts slowly
constexpr double kExitSeconds = 60.0;
constexpr double kSoakFallbackSeconds = 150.0;
constexpr double kSettleSeconds = 2.0;

const std::vector<unsigned long> kArrowKeys = {XK_Left, XK_Right, XK_Up, XK_Down};
constexpr double kLongestHoldSeconds = 1.5;

// The maze has no end: one game, walked until the time is up.
TEST(RaymazeSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    e2e::SoakPlay play;
    play.start = [](e2e::GameProcess& game, Display*) { return game.waitUntilReady(kGameTitle, kStartSeconds); };
    play.settleSeconds = kSettleSeconds;
    play.ended = [](e2e::GameProcess&, Display*, Window) { return false; };
    play.move = [](Display* display, Window, std::mt19937& player) {
        e2e::holdRandomKeys(display, player, kArrowKeys, kLongestHoldSeconds);
    };
    play.finish = [](e2e::GameProcess&, Display* display, Window) { e2e::holdKey(display, XK_Escape); };
    play.exitSeconds = kExitSeconds;
    e2e::expectRandomPlayKeepsMemoryFlat(GAME_PROGRAM, play, kSoakFallbackSeconds);
}

// Walk up the first corridor, turn, walk back, then Escape.
TEST(RaymazeSoak, ScriptedSessionUnderMemcheckIsClean) {
    e2e::expectCleanMemcheckSession(
        GAME_PROGRAM, [](e2e::GameProcess& game) { return game.waitUntilReady(kGameTitle, kStartSeconds); },
        [](Display* display, Window) {
            e2e::holdKey(display, XK_Up, 2.0);
            e2e::holdKey(display, XK_Left, 1.0);
            e2e::holdKey(display, XK_Down, 1.0);
        });
}

}  // namespace
}  // namespace raymaze
