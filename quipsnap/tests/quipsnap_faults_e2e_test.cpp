// How the real quipsnap program ends when the desktop takes it away: its X
// server killed, SIGINT, SIGTERM, SIGHUP or SIGQUIT, in each of its two
// start-up boxes (no sound device), and, with a working silent device, on its
// first frames and with the mouse button held on a card (its window destroyed
// too); and, in play, how it goes on
// when its wall clock steps or it is stopped and continued.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>

#include <string>

#include "game_descriptor.h"
#include "process_faults.h"
#include "time_faults.h"

namespace quipsnap {
namespace {

constexpr const char* kFirstBoxText = "ERROR:  Failure to install sound.  Attempting to run without sound.\n";
constexpr const char* kSecondBoxStart = "REPORT:  ";
constexpr int kFirstCardX = 100;  // within the top-left card
constexpr int kFirstCardY = 60;

e2e::GameProcess::Options withSound(e2e::Sound sound) {
    e2e::GameProcess::Options options;
    options.sound = sound;
    return options;
}
const e2e::GameProcess::Options kNoSoundDevice = withSound(e2e::Sound::NoDevice);
const e2e::GameProcess::Options kSilentDevice = withSound(e2e::Sound::SilentDevice);

e2e::MessageBox requireBox(e2e::FaultRun& run) { return run.game->requireMessageBox(e2e::kFaultGroupStartSeconds); }

TEST(QuipsnapFaults, InTheFirstStartUpBox) {
    e2e::FaultGroup group(GAME_PROGRAM, kNoSoundDevice);
    for (e2e::FaultRun& run : group) {
        EXPECT_EQ(requireBox(run).text, kFirstBoxText);
    }
    group.expectEachFaultToEndTheGame(kGameName);
}

TEST(QuipsnapFaults, InTheSecondStartUpBox) {
    e2e::FaultGroup group(GAME_PROGRAM, kNoSoundDevice);
    for (e2e::FaultRun& run : group) {
        run.game->dismiss(requireBox(run));
        const e2e::MessageBox second = requireBox(run);
        EXPECT_EQ(second.text.rfind(kSecondBoxStart, 0), 0u) << second.text;
    }
    group.expectEachFaultToEndTheGame(kGameName);
}

TEST(QuipsnapFaults, OnTheFirstFrames) {
    e2e::FaultGroup group(GAME_PROGRAM, kSilentDevice);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        EXPECT_FALSE(run.game->waitForMessageBox(0).has_value());
    }
    group.expectEachFaultToEndTheGame(kGameName);
}

TEST(QuipsnapFaults, WithTheMouseButtonHeldOnACard) {
    e2e::FaultGroup group(GAME_PROGRAM, kSilentDevice, e2e::kShownWindowFaults);
    for (e2e::FaultRun& run : group) {
        ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
        e2e::movePointer(run.display(), run.window, kFirstCardX, kFirstCardY);
        XTestFakeButtonEvent(run.display(), Button1, True, CurrentTime);
        XSync(run.display(), False);
    }
    e2e::sleepSeconds(0.3);
    group.expectEachFaultToEndTheGame(kGameName);
}

// The background pulses with every sixth tick, no input needed.
TEST(QuipsnapFaults, TimeFaultsInPlay) {
    e2e::TimeFaultGroup group(GAME_PROGRAM, kSilentDevice);
    for (e2e::TimeFaultRun& run : group) ASSERT_NO_FATAL_FAILURE(e2e::showFirstFrame(run, kGameTitle));
    group.expectEachGameToKeepRunning(kGameTitle);
}

}  // namespace
}  // namespace quipsnap
