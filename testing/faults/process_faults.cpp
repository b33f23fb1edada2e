#include "process_faults.h"

#include <X11/keysym.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// Past the bound, how long a run is still waited for before it counts as hung.
constexpr double kHangSeconds = 10.0;

const Fault kFaults[] = {Fault::ServerKilled, Fault::Interrupt, Fault::Terminate, Fault::HangUp};
const TimeFault kTimeFaults[] = {TimeFault::ClockBackAMinute, TimeFault::ClockBackADay,
                                 TimeFault::ClockForwardHalfAnHour, TimeFault::ClockForwardEightHours,
                                 TimeFault::StoppedFiveSeconds};

// Escape ends a running game at the top of its next pass.
constexpr double kEscapeSeconds = 5.0;

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::ServerKilled: return "X server killed";
        case Fault::Interrupt: return "SIGINT";
        case Fault::Terminate: return "SIGTERM";
        case Fault::HangUp: return "SIGHUP";
    }
    return "?";
}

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

int signalOf(Fault fault) {
    switch (fault) {
        case Fault::Interrupt: return SIGINT;
        case Fault::Terminate: return SIGTERM;
        case Fault::HangUp: return SIGHUP;
        case Fault::ServerKilled: break;
    }
    return 0;
}

// Every live process that the run started, the game's children and any
// process they left behind included, carries the run's own DISPLAY, which
// no other process here has.
std::vector<pid_t> processesOn(const std::string& display) {
    const std::string entry = "DISPLAY=" + display;
    std::vector<pid_t> found;
    for (pid_t pid : allPids()) {
        if (!isAlive(pid)) continue;
        std::ifstream environ("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        std::string variable;
        while (std::getline(environ, variable, '\0'))
            if (variable == entry) {
                found.push_back(pid);
                break;
            }
    }
    return found;
}

struct Ending {
    ExitResult result;
    double seconds = 0;  // from the fault to the reaped end
    bool ended = false;
    double cleanSeconds = -1;  // from the fault until no process of the run was left
    std::vector<pid_t> leftOver;
};

::testing::AssertionResult endedAsSpecified(const FaultRun& run, const Ending& ending, const std::string& game,
                                            const std::string& display) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << nameOf(run.fault) << ": ";
    if (!ending.ended) return failure << "still running " << kHangSeconds << " s later; output: " << run.game->output();
    const std::string output = run.game->output();
    const ExitResult& result = ending.result;
    if (run.fault == Fault::ServerKilled) {
        if (!result.exited) return failure << "ended by signal " << result.signal << "; output: " << output;
        if (result.status == 0) return failure << "exited with status 0; output: " << output;
        const std::string line = game + ": lost the connection to the display " + display + "\n";
        if (output.find(line) == std::string::npos) return failure << "no line \"" << line << "\"; output: " << output;
    } else {
        if (result.exited)
            return failure << "exited with status " << result.status << " instead of ending by signal "
                           << signalOf(run.fault) << "; output: " << output;
        if (result.signal != signalOf(run.fault))
            return failure << "ended by signal " << result.signal << " instead of " << signalOf(run.fault)
                           << "; output: " << output;
    }
    if (output.find("Shutting down Allegro") != std::string::npos) return failure << "output: " << output;
    if (ending.seconds > kFaultEndSeconds)
        return failure << "ended as specified, but " << ending.seconds << " s after the fault; the bound is "
                       << kFaultEndSeconds << " s";
    if (!ending.leftOver.empty()) {
        failure << "ended as specified in " << ending.seconds << " s, but left running:";
        for (pid_t pid : ending.leftOver) {
            std::string command;
            std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/cmdline"), command, '\0');
            failure << " " << pid << " (" << command << ")";
        }
        return failure;
    }
    if (ending.cleanSeconds > kFaultEndSeconds)
        return failure << "its last process ended " << ending.cleanSeconds << " s after the fault";
    return ::testing::AssertionSuccess() << nameOf(run.fault) << ": ended in " << ending.seconds << " s";
}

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
        if (!play && !comparing) continue;
        for (size_t i = 0; i < runs.size(); ++i) {
            Image shot = screenshot(runs[i].display(), runs[i].window);
            if (play) play(runs[i].display(), shot);
            if (!comparing) continue;
            if (shot.pixels == compared[i].pixels) stood[i].push_back(shotNumber * kShotSeconds);
            compared[i] = std::move(shot);
        }
    }
    return stood;
}

// A busy machine may leave one comparison without a new frame; a game that
// stopped stands still at two in a row.
bool stoodStillTwiceInARow(const std::vector<double>& seconds) {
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

void showFirstFrame(GameRun& run, const std::string& title) {
    run.window = run.game->waitForWindow(title, kFaultGroupStartSeconds);
    focus(run.display(), run.window);
    auto drawn = [](const Image& image) {
        for (std::uint32_t pixel : image.pixels)
            if (pixel != 0) return true;
        return false;
    };
    ASSERT_TRUE(drawn(waitForScreen(run.display(), run.window, drawn, kFaultGroupStartSeconds))) << title;
}

FaultGroup::FaultGroup(const std::string& program, const GameProcess::Options& options) {
    for (Fault fault : kFaults) {
        FaultRun run;
        run.fault = fault;
        run.game = std::make_unique<GameProcess>(program, run.server.get(), options);
        runs_.push_back(std::move(run));
    }
}

void FaultGroup::expectEachFaultToEndTheGame(const std::string& game) {
    std::vector<std::string> displays;
    std::vector<Clock::time_point> dealt;
    for (FaultRun& run : runs_) {
        displays.push_back(run.server->display());
        dealt.push_back(Clock::now());
        if (run.fault == Fault::ServerKilled)
            run.server->crash();
        else
            kill(run.game->pid(), signalOf(run.fault));
    }

    // Round by round, so that each run's end is seen soon after it comes.
    std::vector<Ending> endings(runs_.size());
    bool waiting = true;
    while (waiting) {
        waiting = false;
        for (size_t i = 0; i < runs_.size(); ++i) {
            Ending& ending = endings[i];
            const double since = secondsSince(dealt[i]);
            if (!ending.ended && since <= kFaultEndSeconds + kHangSeconds) {
                ExitResult result = runs_[i].game->waitForExit(0);
                if (result.exited || result.signal != 0) {
                    ending.result = result;
                    ending.seconds = secondsSince(dealt[i]);
                    ending.ended = true;
                } else {
                    waiting = true;
                    continue;
                }
            }
            if (ending.ended && ending.cleanSeconds < 0) {
                ending.leftOver = processesOn(displays[i]);
                if (ending.leftOver.empty())
                    ending.cleanSeconds = secondsSince(dealt[i]);
                else if (since <= kFaultEndSeconds + kHangSeconds)
                    waiting = true;
            }
        }
        if (waiting) sleepSeconds(0.01);
    }
    for (size_t i = 0; i < runs_.size(); ++i) {
        ::testing::AssertionResult outcome = endedAsSpecified(runs_[i], endings[i], game, displays[i]);
        EXPECT_TRUE(outcome);
        if (outcome) std::printf("%s\n", outcome.message());
    }
}

TimeFaultGroup::TimeFaultGroup(const std::string& program, const GameProcess::Options& options) {
    for (TimeFault fault : kTimeFaults) {
        TimeFaultRun run;
        run.fault = fault;
        GameProcess::Options withClock = options;
        for (const std::string& entry : run.wallClock->environment()) withClock.extraEnvironment.push_back(entry);
        run.game = std::make_unique<GameProcess>(program, run.server.get(), withClock);
        runs_.push_back(std::move(run));
    }
}

void TimeFaultGroup::play(double seconds, const Player& play) { momentsStoodStill(runs_, seconds, play); }

void TimeFaultGroup::expectEachGameToKeepRunning(const std::string& game, const Player& play) {
    const std::vector<std::vector<double>> before = momentsStoodStill(runs_, kWatchSeconds, play);
    for (size_t i = 0; i < runs_.size(); ++i)
        ASSERT_FALSE(stoodStillTwiceInARow(before[i]))
            << game << " stood still before its fault (" << nameOf(runs_[i].fault) << ") at s" << listed(before[i]);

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

    for (TimeFaultRun& run : runs_) keyDown(run.display(), XK_Escape);
    for (size_t i = 0; i < runs_.size(); ++i) {
        const ::testing::AssertionResult escaped = exitsCleanly(*runs_[i].game, kEscapeSeconds);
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
