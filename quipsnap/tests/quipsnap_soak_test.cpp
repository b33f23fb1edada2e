// The real quipsnap program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <random>

#include "frame.h"
#include "game_descriptor.h"
#include "memcheck_session.h"
#include "soak.h"
#include "soak_session.h"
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
    return game.waitUntilReady(kGameTitle, kStartSeconds);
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

// A cleared board ends the program; the next game is a new one.
TEST(QuipsnapSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    e2e::SoakPlay play;
    play.start = [](e2e::GameProcess& game, Display*) { return startPastTheSoundReports(game); };
    play.ended = [](e2e::GameProcess& game, Display*, Window) { return e2e::residentKib(game.pid()) < 0; };
    play.move = clickRandomly;
    play.finish = [](e2e::GameProcess& game, Display* display, Window window) {
        if (e2e::residentKib(game.pid()) < 0) return;
        e2e::focus(display, window);
        e2e::holdKey(display, XK_Escape);
    };
    play.exitSeconds = kExitSeconds;
    e2e::expectRandomPlayKeepsMemoryFlat(GAME_PROGRAM, play, kSoakFallbackSeconds);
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
