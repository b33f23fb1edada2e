#include "time_faults.h"

#include <X11/keysym.h>
#include <signal.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <thread>

#include "frame.h"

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

// Each run's player, from construction to destruction: on a thread of its
// own, with a connection of its own (opened and closed here, since Xlib
// without XInitThreads wants one thread at a time on its calls at large),
// a shot of its game every kPlayerLookSeconds.
class Players {
public:
    Players(std::vector<TimeFaultRun>& runs, const Player& play) {
        if (!play) return;
        for (TimeFaultRun& run : runs) {
            Display* display = XOpenDisplay(run.server->display().c_str());
            if (display == nullptr) fail("cannot open a player's connection to " + run.server->display());
            connections_.push_back(display);
            const Window window = run.window;
            threads_.emplace_back([this, display, window, play] {
                while (!stopping_) {
                    if (std::optional<Image> shot = screenshotIfShown(display, window, kFrameWidthPx, kFrameHeightPx))
                        play(display, *shot);
                    sleepSeconds(kPlayerLookSeconds);
                }
            });
        }
    }
    ~Players() {
        stopping_ = true;
        for (std::thread& thread : threads_) thread.join();
        for (Display* display : connections_) XCloseDisplay(display);
    }
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;

private:
    std::atomic<bool> stopping_{false};
    std::vector<Display*> connections_;
    std::vector<std::thread> threads_;
};

// Watches every run for the given time and compares its frame every
// kFrameCompareSeconds with the one before; gives for each run the seconds
// into the watch at which its frame had not changed (none for a game that
// kept running). A run whose frame shows its end is marked in endedAt (the
// seconds into this watch, or 0 when it had ended before) and no longer
// watched.
std::vector<std::vector<double>> momentsStoodStill(std::vector<TimeFaultRun>& runs, double seconds,
                                                   const EndShown& ended, std::vector<std::optional<double>>& endedAt) {
    std::vector<Image> compared;
    compared.reserve(runs.size());
    for (TimeFaultRun& run : runs) compared.push_back(screenshot(run.display(), run.window));
    std::vector<std::vector<double>> stood(runs.size());
    const int comparisons = static_cast<int>(std::lround(seconds / kFrameCompareSeconds));
    for (int comparison = 1; comparison <= comparisons; ++comparison) {
        sleepSeconds(kFrameCompareSeconds);
        for (size_t i = 0; i < runs.size(); ++i) {
            if (endedAt[i]) continue;
            Image shot = screenshot(runs[i].display(), runs[i].window);
            if (ended && ended(shot)) {
                endedAt[i] = comparison * kFrameCompareSeconds;
                continue;
            }
            if (shot.pixels == compared[i].pixels) stood[i].push_back(comparison * kFrameCompareSeconds);
            compared[i] = std::move(shot);
        }
    }
    for (std::optional<double>& end : endedAt)
        if (end) end = 0;  // for the next watch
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

void TimeFaultGroup::play(double seconds, const Player& play) {
    const Players players(runs_, play);
    sleepSeconds(seconds);
}

void TimeFaultGroup::expectEachGameToKeepRunning(const std::string& game, const Player& play, const EndShown& ended) {
    std::vector<std::optional<double>> endedAt(runs_.size());
    std::vector<std::vector<double>> after;
    {
        const Players players(runs_, play);
        const std::vector<std::vector<double>> before = momentsStoodStill(runs_, kWatchSeconds, ended, endedAt);
        for (size_t i = 0; i < runs_.size(); ++i)
            ASSERT_FALSE(stoodStillTwiceInARow(before[i]))
                << game << " stood still before its fault (" << nameOf(runs_[i].fault) << ") at s" << listed(before[i]);

        for (TimeFaultRun& run : runs_)
            if (run.fault == TimeFault::StoppedFiveSeconds) kill(run.game->pid(), SIGSTOP);
        sleepSeconds(kStopSeconds);
        for (TimeFaultRun& run : runs_) {
            if (run.fault == TimeFault::StoppedFiveSeconds)
                kill(run.game->pid(), SIGCONT);
            else
                run.wallClock->setOffset(wallClockOffsetOf(run.fault));
        }
        after = momentsStoodStill(runs_, kWatchSeconds, ended, endedAt);
    }

    for (TimeFaultRun& run : runs_) keyDown(run.display(), XK_Escape);
    for (size_t i = 0; i < runs_.size(); ++i) {
        const ::testing::AssertionResult escaped = exitsCleanly(*runs_[i].game, kEscapeSeconds);
        const std::string course = !after[i].empty() ? "stood still at s" + listed(after[i])
                                   : endedAt[i]      ? "ended by its rules (not a fault)"
                                                     : "frames kept changing";
        std::printf("%-10s | %-20s | %-40s | %s\n", game.c_str(), nameOf(runs_[i].fault), course.c_str(),
                    escaped ? "Escape: status 0" : "Escape did not end it with status 0");
        EXPECT_FALSE(stoodStillTwiceInARow(after[i]))
            << game << ", " << nameOf(runs_[i].fault) << ": its frame stood still at s" << listed(after[i])
            << " after the fault";
        EXPECT_TRUE(escaped) << game << ", " << nameOf(runs_[i].fault);
    }
}

}  // namespace e2e
