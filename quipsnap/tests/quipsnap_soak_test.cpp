// The real quipsnap program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>

#include "frame.h"
#include "game_descriptor.h"
#include "memcheck_session.h"
#include "soak.h"
#include "x_session.h"

namespace quipsnap {
namespace {

constexpr double kStartSeconds = 60.0;  // memcheck starts slowly
constexpr double kExitSeconds = 30.0;
constexpr double kSoakFallbackSeconds = 150.0;
constexpr int kSoundReports = 2;  // our machines have no sound device

Window startPastTheSoundReports(e2e::GameProcess& game) {
    for (int report = 0; report < kSoundReports; ++report) {
        std::optional<e2e::MessageBox> box = game.waitForMessageBox(kStartSeconds);
        if (!box) throw std::runtime_error("no sound report appeared; output: " + game.output());
        game.dismiss(*box);
    }
    return game.waitForWindow(kGameTitle, kStartSeconds);
}

void clickRandomly(Display* display, Window window, std::mt19937& player) {
    const int x = static_cast<int>(player() % kFrameWidthPx);
    const int y = static_cast<int>(player() % kFrameHeightPx);
    if (player() % 3 == 0)
        e2e::movePointer(display, window, x, y);
    else
        e2e::click(display, window, x, y, (player() % 300) / 1000.0 + 0.02);
    e2e::sleepSeconds((player() % 200) / 1000.0);
}

TEST(QuipsnapSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    e2e::SoakRun run(kSoakFallbackSeconds);
    std::mt19937& player = run.player();

    e2e::XServer server;
    Display* display = server.connection();
    // A cleared board ends the program; the next game is a new run.
    while (run.timeLeft()) {
        e2e::GameProcess game(GAME_PROGRAM, &server);
        Window window = startPastTheSoundReports(game);
        e2e::sleepSeconds(1.0);
        const long startKib = e2e::residentKib(game.pid());
        long endKib = startKib;
        bool cleared = false;
        while (run.timeLeft() && !cleared) {
            clickRandomly(display, window, player);
            long kib = e2e::residentKib(game.pid());
            if (kib < 0)
                cleared = true;
            else
                endKib = kib;
        }
        EXPECT_TRUE(e2e::residentStayedFlat(startKib, endKib));
        if (!cleared) {
            e2e::focus(display, window);
            e2e::holdKey(display, XK_Escape);
        }
        ASSERT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
    }
}

// A few clicks on the first cards, then Escape.
TEST(QuipsnapSoak, ScriptedSessionUnderMemcheckIsClean) {
    e2e::expectCleanMemcheckSession(GAME_PROGRAM, startPastTheSoundReports, [](Display* display, Window window) {
        for (int x : {100, 210, 320}) {
            e2e::click(display, window, x, 60, 0.5);
            e2e::sleepSeconds(0.5);
        }
    });
}

}  // namespace
}  // namespace quipsnap
