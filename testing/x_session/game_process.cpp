#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string_view>

#include "child_process.h"
#include "file_text.h"
#include "proc_scan.h"
#include "waiting.h"

extern char** environ;

// The game's process: its start, its streams, its children and its end.
namespace e2e {
namespace {

constexpr std::string_view kRunMarkerName = "E2E_RUN=";

// The kernel's fresh id for each call, unique on the machine whatever PID or
// mount namespaces its runs are in.
std::string newRunMarker() {
    std::string id;
    std::getline(std::ifstream("/proc/sys/kernel/random/uuid"), id);
    if (id.empty()) fail("cannot read /proc/sys/kernel/random/uuid");
    return std::string(kRunMarkerName) + id;
}

// A new file for a stream of the program; PATH is set to its name.
int temporaryFile(std::string& path) {
    char pathTemplate[] = "/tmp/game-output-XXXXXX";
    const int fd = mkstemp(pathTemplate);
    if (fd < 0) fail("mkstemp failed");
    path = pathTemplate;
    return fd;
}

// The tester's display, locale and desktop scale, which would change what a
// game shows (a comma-decimal locale, GDK_SCALE=2): a test sets them itself.
bool choosesDisplayOrScale(std::string_view entry) {
    return entry.starts_with("DISPLAY=") || entry.starts_with("LANG=") || entry.starts_with("LC_") ||
           entry.starts_with("GDK_SCALE=");
}

// In a child before exec: the signals a desktop sends, and the one a lost
// connection raises, at their default actions, whatever the tester's shell set.
void startLikeADesktop() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

GameProcess::GameProcess(const std::string& program, XServer* server) : GameProcess(program, server, Options{}) {}

GameProcess::GameProcess(const std::string& program, XServer* server, const Options& options)
    : server_(server), runMarker_(newRunMarker()), soundHome_(options.sound) {
    const int outputFd = temporaryFile(outputPath_);
    const int errorFd = temporaryFile(errorPath_);

    std::vector<std::string> environment;
    // The run's own marker, never one that the test was started with.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable = *entry;
        if (!choosesDisplayOrScale(variable) && !variable.starts_with(kRunMarkerName)) environment.push_back(*entry);
    }
    if (server != nullptr) environment.push_back("DISPLAY=" + server->display());
    environment.push_back(runMarker_);
    soundHome_.applyTo(environment);
    for (const std::string& extra : options.extraEnvironment) environment.push_back(extra);
    std::vector<std::string> arguments = options.commandPrefix;
    arguments.push_back(program);

    pid_ = fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
        endWithParent();
        startLikeADesktop();
        dup2(outputFd, STDOUT_FILENO);
        dup2(errorFd, STDERR_FILENO);
        redirectToDevNull(O_RDONLY, {STDIN_FILENO});
        std::vector<char*> argv, envp;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(kChildNotStarted);
    }
    close(outputFd);
    close(errorFd);
}

GameProcess::~GameProcess() {
    if (!reaped_) {
        for (pid_t child : descendants()) kill(child, SIGKILL);
        killAndReap(pid_, SIGKILL);
    }
    unlink(outputPath_.c_str());
    unlink(errorPath_.c_str());
}

std::vector<pid_t> GameProcess::descendants() const {
    std::vector<pid_t> family{pid_};
    std::vector<pid_t> pids = allPids();
    // The list grows while it is walked. If 100 is the game, 101 its child and 102 a child of 101,
    // the first round adds 101, the second 102 and the third nothing, which ends the loop.
    // Processes started after allPids() are not seen.
    for (size_t i = 0; i < family.size(); ++i)
        for (pid_t pid : pids)
            if (parentOf(pid) == family[i]) family.push_back(pid);
    family.erase(family.begin());
    return family;
}

std::string GameProcess::standardOutput() const { return fileText(outputPath_); }

std::string GameProcess::standardError() const { return fileText(errorPath_); }

std::string GameProcess::output() const { return standardOutput() + standardError(); }

ExitResult GameProcess::waitForExit(double timeoutSeconds) {
    ExitResult result;
    if (reaped_) fail("waitForExit called twice");
    auto start = Clock::now();
    do {
        int status = 0;
        // WNOHANG makes waitpid return 0 at once while the game runs. The loop tests before it
        // looks at the clock, so even a timeout of 0 checks once.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            reaped_ = true;
            if (WIFEXITED(status)) {
                result.exited = true;
                result.status = WEXITSTATUS(status);
            } else if (WIFSIGNALED(status)) {
                result.signal = WTERMSIG(status);
            }
            return result;
        }
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    // Out of time: exited is false and signal is 0, which tells this from an end by signal.
    // reaped_ is still unset, so the caller may wait again.
    return result;
}

ReadyGame startUntilReady(const std::string& program, XServer* server, const GameProcess::Options& options,
                          const std::string& title, double timeoutSeconds) {
    // The process has its owner before the wait begins, so an exception from the wait still ends
    // the program.
    ReadyGame game{std::make_unique<GameProcess>(program, server, options)};
    game.window = game.process->waitUntilReady(title, timeoutSeconds);
    return game;
}

namespace {

::testing::AssertionResult exitsWith(GameProcess& game, double timeoutSeconds, bool wantSuccess) {
    ExitResult result = game.waitForExit(timeoutSeconds);
    // With wantSuccess false, status 1 gives false == false and passes, while status 0 does not.
    // An end by signal or a game still running fails either way.
    if (result.exited && (result.status == 0) == wantSuccess) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (result.exited)
        failure << "exited with status " << result.status;
    else if (result.signal != 0)
        failure << "ended by signal " << result.signal;
    else
        failure << "still running after " << timeoutSeconds << " s";
    return failure << "; output: " << game.output();
}

}  // namespace

::testing::AssertionResult exitsCleanly(GameProcess& game, double timeoutSeconds) {
    return exitsWith(game, timeoutSeconds, true);
}

::testing::AssertionResult exitsWithFailure(GameProcess& game, double timeoutSeconds) {
    return exitsWith(game, timeoutSeconds, false);
}

}  // namespace e2e
