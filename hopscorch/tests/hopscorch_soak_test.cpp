// The real hopscorch program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>

#include "game_descriptor.h"
#include "hopscorch_screen.h"
#include "memcheck_session.h"
#include "soak.h"
#include "x_session.h"

namespace hopscorch {
namespace {

constexpr double kStartSeconds = 30.0;   // valgrind starts slowly
constexpr double kExitSeconds = 30.0;
constexpr double kSoakFallbackSeconds = 150.0;

using hopscorch_screen::showsGameOver;

TEST(HopscorchSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    e2e::SoakRun run(kSoakFallbackSeconds);
    std::mt19937& player = run.player();

    e2e::XServer server;
    Display* display = server.connection();
    int games = 0;
    // A game ends only on Escape, so each game is played to its end and the
    // next one started, until the time is up.
    while (run.timeLeft()) {
        e2e::GameProcess game(GAME_PROGRAM, &server);
        Window window = game.waitForWindow(kGameTitle, kStartSeconds);
        e2e::focus(display, window);
        hopscorch_screen::startFromTitle(display, window);
        e2e::sleepSeconds(1.0);
        const long startKib = e2e::residentKib(game.pid());

        while (run.timeLeft() && !showsGameOver(e2e::screenshot(display, window))) {
            if (player() % 2 == 0) e2e::holdKey(display, XK_space, (player() % 400) / 1000.0 + 0.02);
            e2e::sleepSeconds((player() % 300) / 1000.0);
        }
        const long endKib = e2e::residentKib(game.pid());
        EXPECT_TRUE(e2e::residentStayedFlat(startKib, endKib)) << "game " << games;

        e2e::holdKey(display, XK_Escape);
        ASSERT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
        ++games;
    }
    RecordProperty("games", games);
}

TEST(HopscorchSoak, ScriptedSessionUnderMemcheckIsClean) {
    e2e::expectCleanMemcheckSession(
        GAME_PROGRAM, [](e2e::GameProcess& game) { return game.waitForWindow(kGameTitle, kStartSeconds); },
        [](Display* display, Window window) {
            e2e::focus(display, window);
            hopscorch_screen::startFromTitle(display, window);
            e2e::sleepSeconds(0.5);
            e2e::holdKey(display, XK_space);
            ASSERT_TRUE(showsGameOver(e2e::waitForScreen(display, window, showsGameOver, kStartSeconds)));
        });
}

}  // namespace
}  // namespace hopscorch
