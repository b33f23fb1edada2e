/*
 * Checks that games go on drawing after their wall clock jumps or after they were stopped for a
 * while. All runs are watched side by side by comparing screenshots, once before the faults and
 * once after, and a player may act on every shot. The first watch is the control: without it, a
 * game that was already still would be blamed on its fault. At the end Escape must still end each
 * game cleanly.
 */
#include "time_faults.h"

#include <X11/keysym.h>
#include <signal.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace e2e {
namespace {

const TimeFault kTimeFaults[] = {TimeFault::ClockBackAMinute, TimeFault::ClockBackADay,
                                 TimeFault::ClockForwardHalfAnHour, TimeFault::ClockForwardEightHours,
                                 TimeFault::StoppedFiveSeconds};

// Escape ends a running game at the top of its next pass.
constexpr double kEscapeSeconds = 5.0;

const char* nameOf(TimeFault fault) {
    switch (fault) {
        case TimeFault::ClockBackAMinute: return "wall clock -60 s";
        case TimeFault::ClockBackADay: return "wall clock -1 day";
        case TimeFault::ClockForwardHalfAnHour: return "wall clock +30 min";
        case TimeFault::ClockForwardEightHours: return "wall clock +8 h";
        case TimeFault::StoppedFiveSeconds: return "SIGSTOP 5 s, SIGCONT";
    }
    return "?";
}

// The step in libfaketime's form; none for the stop.
const char* wallClockOffsetOf(TimeFault fault) {
    switch (fault) {
        case TimeFault::ClockBackAMinute: return "-60";
        case TimeFault::ClockBackADay: return "-1d";
        case TimeFault::ClockForwardHalfAnHour: return "+30m";
        case TimeFault::ClockForwardEightHours: return "+8h";
        case TimeFault::StoppedFiveSeconds: break;
    }
    return nullptr;
}

// Rounded, since a quotient of decimals can fall just short: 0.3 / 0.1 is slightly below 3 and a
// plain cast would give 2.
int roundedRatio(double seconds, double unitSeconds) { return static_cast<int>(std::lround(seconds / unitSeconds)); }

// Watches every run for the given time, a shot every kShotSeconds shown to
// the player, and compares its frame every kFrameCompareSeconds with the
// one before; gives for each run the seconds into the watch at which its
// frame had not changed (none for a game that kept running).
std::vector<std::vector<double>> momentsStoodStill(std::vector<TimeFaultRun>& runs, double seconds,
                                                   const Player& play) {
    std::vector<Image> compared;
    compared.reserve(runs.size());
    for (TimeFaultRun& run : runs) compared.push_back(screenshot(run.display(), run.window));
    std::vector<std::vector<double>> stood(runs.size());
    const int shotsPerComparison = roundedRatio(kFrameCompareSeconds, kShotSeconds);
    const int shots = roundedRatio(seconds, kShotSeconds);
    for (int shotNumber = 1; shotNumber <= shots; ++shotNumber) {
        sleepSeconds(kShotSeconds);
        const bool comparing = shotNumber % shotsPerComparison == 0;
        // Without a player, a shot between two comparisons would serve nothing, so it is not
        // taken.
        if (!play && !comparing) continue;
        for (size_t i = 0; i < runs.size(); ++i) {
            Image shot = screenshot(runs[i].display(), runs[i].window);
            if (play) play(runs[i].display(), shot);
            if (!comparing) continue;
            // The time is counted in shots, not measured, so neighbouring comparisons lie one
            // kFrameCompareSeconds apart however slow the screenshots are.
            if (shot.pixels == compared[i].pixels) stood[i].push_back(shotNumber * kShotSeconds);
            compared[i] = std::move(shot);
        }
    }
    return stood;
}

// A busy machine may leave one comparison without a new frame; a game that
// stopped stands still at two in a row.
bool stoodStillTwiceInARow(const std::vector<double>& seconds) {
    // Only still moments are listed. With comparisons c apart, stills at 1c and 2c differ by c and
    // count as a row; 1c and 3c differ by 2c, as the frame changed between. The limit of 1.5c
    // leaves room for rounding.
    for (size_t i = 1; i < seconds.size(); ++i)
        if (seconds[i] - seconds[i - 1] < 1.5 * kFrameCompareSeconds) return true;
    return false;
}

std::string listed(const std::vector<double>& seconds) {
    std::ostringstream text;
    for (double second : seconds) text << " " << second;
    return text.str();
}

}  // namespace

TimeFaultGroup::TimeFaultGroup(const std::string& program, const GameProcess::Options& options) {
    for (TimeFault fault : kTimeFaults) {
        TimeFaultRun run;
        run.fault = fault;
        GameProcess::Options withClock = options;
        // Added to a copy of the options, so each run follows its own offset file and one clock's
        // move leaves the others alone.
        for (const std::string& entry : run.wallClock->environment()) withClock.extraEnvironment.push_back(entry);
        run.game = std::make_unique<GameProcess>(program, run.server.get(), withClock);
        runs_.push_back(std::move(run));
    }
}

// The still moments are dropped: this only brings the games on and judges nothing.
void TimeFaultGroup::play(double seconds, const Player& play) { momentsStoodStill(runs_, seconds, play); }

void TimeFaultGroup::expectEachGameToKeepRunning(const std::string& game, const Player& play) {
    const std::vector<std::vector<double>> before = momentsStoodStill(runs_, kWatchSeconds, play);
    // ASSERT leaves the method here, before any fault is dealt.
    for (size_t i = 0; i < runs_.size(); ++i)
        ASSERT_FALSE(stoodStillTwiceInARow(before[i]))
            << game << " stood still before its fault (" << nameOf(runs_[i].fault) << ") at s" << listed(before[i]);

    // The stop comes first and its length is waited out, with the other games played on. The
    // clocks then move just as the stopped game resumes, so one watch covers the time after every
    // fault. Stills during the stop are expected and ignored.
    for (TimeFaultRun& run : runs_)
        if (run.fault == TimeFault::StoppedFiveSeconds) kill(run.game->pid(), SIGSTOP);
    momentsStoodStill(runs_, kStopSeconds, play);
    for (TimeFaultRun& run : runs_) {
        if (run.fault == TimeFault::StoppedFiveSeconds)
            kill(run.game->pid(), SIGCONT);
        else
            run.wallClock->setOffset(wallClockOffsetOf(run.fault));
    }
    const std::vector<std::vector<double>> after = momentsStoodStill(runs_, kWatchSeconds, play);

    // Every game gets the key before the first wait, so they can end side by side.
    for (TimeFaultRun& run : runs_) keyDown(run.display(), XK_Escape);
    for (size_t i = 0; i < runs_.size(); ++i) {
        const ::testing::AssertionResult escaped = exitsCleanly(*runs_[i].game, kEscapeSeconds);
        // The table also shows a single still moment, which does not fail the check below.
        std::printf("%-10s | %-20s | %-40s | %s\n", game.c_str(), nameOf(runs_[i].fault),
                    after[i].empty() ? "frames kept changing" : ("stood still at s" + listed(after[i])).c_str(),
                    escaped ? "Escape: status 0" : "Escape did not end it with status 0");
        EXPECT_FALSE(stoodStillTwiceInARow(after[i]))
            << game << ", " << nameOf(runs_[i].fault) << ": its frame stood still at s" << listed(after[i])
            << " after the fault";
        EXPECT_TRUE(escaped) << game << ", " << nameOf(runs_[i].fault);
    }
}

}  // namespace e2e
