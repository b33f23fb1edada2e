// How the real hopscorch program ends when the desktop takes it away: its X
// server killed, SIGINT, SIGTERM, SIGHUP or SIGQUIT, or its window destroyed,
// on its title screen and in play with Space held; and how it goes on,
// played so that it stays in play, when its wall clock steps or it is
// stopped and continued (a game lost all the same is not held against the
// fault). Hopscorch shows no message box once its window is open.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "game_descriptor.h"
#include "hopscorch_screen.h"
#include "process_faults.h"
#include "time_faults.h"

namespace hopscorch {
namespace {

constexpr double kIntoPlaySeconds = 2.0;

TEST(HopscorchFaults, OnTheTitleScreen) {
    e2e::FaultGroup group(GAME_PROGRAM, {}, e2e::kShownWindowFaults);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        ASSERT_TRUE(hopscorch_screen::showsTitle(e2e::waitForScreen(
            run.display(), run.window, hopscorch_screen::showsTitle, hopscorch_screen::kWaitSeconds)));
    }
    group.expectEachFaultToEndTheGame(kGameName);
}

// Space held jumps again at each landing; a block may still end the game
// before the fault, which is another moment the fault may land on.
TEST(HopscorchFaults, InPlayWithSpaceHeld) {
    e2e::FaultGroup group(GAME_PROGRAM, {}, e2e::kShownWindowFaults);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        ASSERT_NO_FATAL_FAILURE(hopscorch_screen::startFromTitle(run.display(), run.window));
        e2e::keyDown(run.display(), XK_space);
    }
    e2e::sleepSeconds(0.2);
    group.expectEachFaultToEndTheGame(kGameName);
}

TEST(HopscorchFaults, TimeFaultsInPlay) {
    e2e::TimeFaultGroup group(GAME_PROGRAM);
    for (e2e::TimeFaultRun& run : group) ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
    // All five start together, each in play before its first block comes.
    group.play(kIntoPlaySeconds, hopscorch_screen::startAndJumpTheBlock);
    // A block that gets through all the same ends the game: a lost game, not a fault.
    group.expectEachGameToKeepRunning(kGameTitle, hopscorch_screen::jumpTheBlock, hopscorch_screen::showsGameOver);
}

}  // namespace
}  // namespace hopscorch
