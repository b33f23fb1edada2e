// The real raymaze program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game_descriptor.h"
#include "memcheck_session.h"
#include "soak.h"
#include "x_session.h"

namespace raymaze {
namespace {

constexpr double kStartSeconds = 60.0;  // memcheck starts slowly
constexpr double kExitSeconds = 60.0;
constexpr double kSoakFallbackSeconds = 150.0;
constexpr double kSettleSeconds = 2.0;

const std::vector<unsigned long> kArrowKeys = {XK_Left, XK_Right, XK_Up, XK_Down};
constexpr double kLongestHoldSeconds = 1.5;

TEST(RaymazeSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    e2e::SoakRun run(kSoakFallbackSeconds);
    std::mt19937& player = run.player();

    e2e::XServer server;
    Display* display = server.connection();
    e2e::GameProcess game(GAME_PROGRAM, &server);
    Window window = game.waitForWindow(kGameTitle, kStartSeconds);
    e2e::focus(display, window);
    e2e::sleepSeconds(kSettleSeconds);
    const long startKib = e2e::residentKib(game.pid());

    while (run.timeLeft()) e2e::holdRandomKeys(display, player, kArrowKeys, kLongestHoldSeconds);
    const long endKib = e2e::residentKib(game.pid());
    EXPECT_TRUE(e2e::residentStayedFlat(startKib, endKib));
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

// Walk up the first corridor, turn, walk back, then Escape.
TEST(RaymazeSoak, ScriptedSessionUnderMemcheckIsClean) {
    e2e::expectCleanMemcheckSession(
        GAME_PROGRAM, [](e2e::GameProcess& game) { return game.waitForWindow(kGameTitle, kStartSeconds); },
        [](Display* display, Window window) {
            e2e::focus(display, window);
            e2e::holdKey(display, XK_Up, 2.0);
            e2e::holdKey(display, XK_Left, 1.0);
            e2e::holdKey(display, XK_Down, 1.0);
        });
}

}  // namespace
}  // namespace raymaze
