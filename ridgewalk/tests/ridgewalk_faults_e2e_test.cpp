// How the real ridgewalk program ends when the desktop takes it away: its X
// server killed, SIGINT, SIGTERM, SIGHUP or SIGQUIT, on its first frames,
// while a key is held (its window destroyed too), and while its "Win!" or "Lose!" box is open; and how it goes on
// when its wall clock steps or it is stopped and continued.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "game_descriptor.h"
#include "process_faults.h"
#include "time_faults.h"

namespace ridgewalk {
namespace {

constexpr double kWalkSeconds = 90.0;  // the walk to a box takes about 20 s, longer with four at once

TEST(RidgewalkFaults, OnTheFirstFrames) {
    e2e::FaultGroup group(GAME_PROGRAM);
    for (e2e::FaultRun& run : group) ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
    group.expectEachFaultToEndTheGame(kGameName);
}

TEST(RidgewalkFaults, WhileWalkingWithAKeyHeld) {
    e2e::FaultGroup group(GAME_PROGRAM, {}, e2e::kShownWindowFaults);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        e2e::keyDown(run.display(), XK_Right);
    }
    e2e::sleepSeconds(0.3);
    group.expectEachFaultToEndTheGame(kGameName);
}

// Hopping right without pause ends in a pit or on the flag.
TEST(RidgewalkFaults, WhileTheWinOrLoseBoxIsOpen) {
    e2e::FaultGroup group(GAME_PROGRAM);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        e2e::keyDown(run.display(), XK_Right);
        e2e::keyDown(run.display(), XK_space);
    }
    for (e2e::FaultRun& run : group) {
        const e2e::MessageBox box = run.game->requireMessageBox(kWalkSeconds);
        EXPECT_TRUE(box.text == "Win!\n" || box.text == "Lose!\n") << box.text;
        e2e::keyUp(run.display(), XK_space);
        e2e::keyUp(run.display(), XK_Right);
    }
    group.expectEachFaultToEndTheGame(kGameName);
}

// Space held jumps again at each landing, in place: the frame never stands
// still and the walk never ends.
TEST(RidgewalkFaults, TimeFaultsWhileJumpingWithSpaceHeld) {
    e2e::TimeFaultGroup group(GAME_PROGRAM);
    for (e2e::TimeFaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        e2e::keyDown(run.display(), XK_space);
    }
    group.expectEachGameToKeepRunning(kGameTitle);
}

}  // namespace
}  // namespace ridgewalk
