#include "game_process.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "child_process.h"
#include "proc_scan.h"
#include "waiting.h"
#include "xtest_input.h"

extern char** environ;

namespace e2e {
namespace {

std::string windowName(Display* display, Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name != nullptr) result = name;
    if (name != nullptr) XFree(name);
    return result;
}

std::string windowClass(Display* display, Window window) {
    XClassHint hint{};
    std::string result;
    if (XGetClassHint(display, window, &hint)) {
        if (hint.res_class != nullptr) result = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return result;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth-first search of the window tree for a viewable window that matches.
Window findWindow(Display* display, Window parent, const std::function<bool(Window)>& matches) {
    Window root, parentOut, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        if (matches(children[i]) && isViewable(display, children[i]))
            found = children[i];
        else
            found = findWindow(display, children[i], matches);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// In a child before exec: the signals a desktop sends, and the one a lost
// connection raises, at their default actions, whatever the tester's shell set.
void startLikeADesktop() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

GameProcess::GameProcess(const std::string& program, XServer* server) : GameProcess(program, server, Options{}) {}

GameProcess::GameProcess(const std::string& program, XServer* server, const Options& options)
    : server_(server), soundHome_(options.sound) {
    char pathTemplate[] = "/tmp/game-output-XXXXXX";
    int outputFd = mkstemp(pathTemplate);
    if (outputFd < 0) fail("mkstemp failed");
    outputPath_ = pathTemplate;

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "DISPLAY=", 8) != 0) environment.push_back(*entry);
    if (server != nullptr) environment.push_back("DISPLAY=" + server->display());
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
        dup2(outputFd, STDERR_FILENO);
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        std::vector<char*> argv, envp;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(outputFd);
}

GameProcess::~GameProcess() {
    if (!reaped_) {
        for (pid_t child : descendants()) kill(child, SIGKILL);
        killAndReap(pid_, SIGKILL);
    }
    unlink(outputPath_.c_str());
}

std::vector<pid_t> GameProcess::descendants() const {
    std::vector<pid_t> family{pid_};
    std::vector<pid_t> pids = allPids();
    for (size_t i = 0; i < family.size(); ++i)
        for (pid_t pid : pids)
            if (parentOf(pid) == family[i]) family.push_back(pid);
    family.erase(family.begin());
    return family;
}

std::string GameProcess::output() const {
    std::ifstream file(outputPath_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

ExitResult GameProcess::waitForExit(double timeoutSeconds) {
    ExitResult result;
    if (reaped_) fail("waitForExit called twice");
    auto start = Clock::now();
    do {
        int status = 0;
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
    return result;
}

Window GameProcess::waitForWindow(const std::string& title, double timeoutSeconds) {
    Display* display = server_->connection();
    auto start = Clock::now();
    do {
        Window window =
            findWindow(display, DefaultRootWindow(display), [&](Window w) { return windowName(display, w) == title; });
        if (window != 0) return window;
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    fail("no window titled \"" + title + "\" appeared; output: " + output());
}

std::optional<MessageBox> GameProcess::waitForMessageBox(double timeoutSeconds) {
    Display* display = server_->connection();
    auto start = Clock::now();
    do {
        for (pid_t child : descendants()) {
            std::vector<std::string> args = commandLineOf(child);
            if (args.empty() || args[0].find("xmessage") == std::string::npos) continue;
            Window window = findWindow(display, DefaultRootWindow(display),
                                       [&](Window w) { return windowClass(display, w) == "Xmessage"; });
            if (window == 0) break;
            MessageBox box{window, child, args.back()};
            return box;
        }
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    return std::nullopt;
}

void GameProcess::dismiss(const MessageBox& box) {
    Display* display = server_->connection();
    focus(display, box.window);
    holdKey(display, XStringToKeysym("Return"), 0.1);
    auto start = Clock::now();
    while (isAlive(box.pid) && secondsSince(start) < 5.0) sleepSeconds(kPollIntervalSeconds);
    if (isAlive(box.pid)) fail("the message box did not close");
}

namespace {

::testing::AssertionResult exitsWith(GameProcess& game, double timeoutSeconds, bool wantSuccess) {
    ExitResult result = game.waitForExit(timeoutSeconds);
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
