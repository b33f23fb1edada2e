#include "process_faults.h"

#include <signal.h>

#include <cstdio>
#include <fstream>

namespace e2e {
namespace {

// Past the bound, how long a run is still waited for before it counts as hung.
constexpr double kHangSeconds = 10.0;

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::ServerKilled: return "X server killed";
        case Fault::Interrupt: return "SIGINT";
        case Fault::Terminate: return "SIGTERM";
        case Fault::HangUp: return "SIGHUP";
        case Fault::Quit: return "SIGQUIT";
        case Fault::WindowDestroyed: return "window destroyed";
    }
    return "?";
}

int signalOf(Fault fault) {
    switch (fault) {
        case Fault::Interrupt: return SIGINT;
        case Fault::Terminate: return SIGTERM;
        case Fault::HangUp: return SIGHUP;
        case Fault::Quit: return SIGQUIT;
        case Fault::ServerKilled:
        case Fault::WindowDestroyed: break;
    }
    return 0;
}

// The live processes whose environment holds the run's marker: the game, its
// children and any process they left behind.
std::vector<pid_t> processesOfRun(const std::string& runMarker) {
    std::vector<pid_t> found;
    for (pid_t pid : allPids()) {
        if (!isAlive(pid)) continue;
        std::ifstream environ("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        std::string variable;
        while (std::getline(environ, variable, '\0'))
            if (variable == runMarker) {
                found.push_back(pid);
                break;
            }
    }
    return found;
}

// The result and seconds hold only once ended is true. A cleanSeconds of -1 means that processes
// were left at the last look, and leftOver then names them.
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
    if (signalOf(run.fault) == 0) {
        if (!result.exited) return failure << "ended by signal " << result.signal << "; output: " << output;
        if (result.status == 0) return failure << "exited with status 0; output: " << output;
        const std::string line =
            game + (run.fault == Fault::ServerKilled ? ": lost the connection to the display " + display + "\n"
                                                     : std::string(": the window was destroyed from outside\n"));
        if (output.find(line) == std::string::npos) return failure << "no line \"" << line << "\"; output: " << output;
    } else {
        if (result.exited)
            return failure << "exited with status " << result.status << " instead of ending by signal "
                           << signalOf(run.fault) << "; output: " << output;
        if (result.signal != signalOf(run.fault))
            return failure << "ended by signal " << result.signal << " instead of " << signalOf(run.fault)
                           << "; output: " << output;
    }
    for (const char* foreignText : {"Shutting down Allegro", "X Error"})
        if (output.find(foreignText) != std::string::npos) return failure << "output: " << output;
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

}  // namespace

FaultGroup::FaultGroup(const std::string& program, const GameProcess::Options& options,
                       const std::vector<Fault>& faults, const std::function<void(const XServer&)>& beforeTheGame) {
    for (Fault fault : faults) {
        FaultRun run;
        run.fault = fault;
        if (beforeTheGame) beforeTheGame(*run.server);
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
        if (run.fault == Fault::ServerKilled) {
            run.server->crash();
        } else if (run.fault == Fault::WindowDestroyed) {
            XDestroyWindow(run.display(), run.window);
            XFlush(run.display());
        } else {
            kill(run.game->pid(), signalOf(run.fault));
        }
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
                ending.leftOver = processesOfRun(runs_[i].game->runMarker());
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

}  // namespace e2e
