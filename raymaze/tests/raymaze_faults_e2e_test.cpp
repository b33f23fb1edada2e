// How the real raymaze program ends when the desktop takes it away: its X
// server killed, SIGINT, SIGTERM, SIGHUP or SIGQUIT, on its first frames and
// while a key is held (its window destroyed too), and how it goes on when its wall clock steps or it is stopped
// and continued. Raymaze shows no message box once its window is open.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "game_descriptor.h"
#include "process_faults.h"
#include "time_faults.h"

namespace raymaze {
namespace {

TEST(RaymazeFaults, OnTheFirstFrames) {
    e2e::FaultGroup group(GAME_PROGRAM);
    for (e2e::FaultRun& run : group) ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
    group.expectEachFaultToEndTheGame(kGameName);
}

TEST(RaymazeFaults, WhileWalkingWithAKeyHeld) {
    e2e::FaultGroup group(GAME_PROGRAM, {}, e2e::kShownWindowFaults);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        e2e::keyDown(run.display(), XK_Up);
    }
    e2e::sleepSeconds(0.3);
    group.expectEachFaultToEndTheGame(kGameName);
}

// Turning never meets a wall: the view changes in every pass.
TEST(RaymazeFaults, TimeFaultsWhileTurningWithLeftHeld) {
    e2e::TimeFaultGroup group(GAME_PROGRAM);
    for (e2e::TimeFaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        e2e::keyDown(run.display(), XK_Left);
    }
    group.expectEachGameToKeepRunning(kGameTitle);
}

}  // namespace
}  // namespace raymaze
