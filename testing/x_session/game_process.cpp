#include "game_process.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include "child_process.h"
#include "file_text.h"
#include "proc_scan.h"
#include "screenshots.h"
#include "waiting.h"
#include "window_owner.h"
#include "windows_message_box.h"
#include "xtest_input.h"

extern char** environ;

namespace e2e {
namespace {

constexpr double kBoxCloseSeconds = 5.0;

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

// The game's own window carries its title; a box laid over it may too (Wine
// titles a Windows message box by its owner), but is transient for it.
bool isTitled(Display* display, Window window, const std::string& title) {
    Window owner = 0;
    return windowName(display, window) == title && !XGetTransientForHint(display, window, &owner);
}

// Depth-first search of the window tree for a window that matches, viewable
// unless the caller takes any.
Window findWindow(Display* display, Window parent, const std::function<bool(Window)>& matches,
                  bool viewableOnly = true) {
    Window root, parentOut, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        if (matches(children[i]) && (!viewableOnly || isViewable(display, children[i])))
            found = children[i];
        else
            found = findWindow(display, children[i], matches, viewableOnly);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// A viewable Windows box of the process (windows_message_box.h), or 0.
Window windowsBoxOf(Display* display, pid_t pid) {
    return findWindow(display, DefaultRootWindow(display), [&](Window w) { return isWindowsBoxOf(display, w, pid); });
}

// The window that shows the game: its titled window or, where Allegro's own
// fullscreen has unmapped that one, the untitled window Allegro lays over the
// screen instead, a viewable top-level window of the same X client.
Window windowShowingGame(Display* display, const std::string& title) {
    const auto titledWindow = [&](Window w) { return isTitled(display, w, title); };
    const Window titled = findWindow(display, DefaultRootWindow(display), titledWindow, false);
    if (titled == 0 || isViewable(display, titled)) return titled;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window shown = 0;
    for (unsigned i = 0; i < count && shown == 0; ++i)
        if (sameClient(display, children[i], titled) && isViewable(display, children[i])) shown = children[i];
    if (children != nullptr) XFree(children);
    return shown;
}

// The part of the window that lies on the screen, which is all XGetImage
// can read: a window larger than a small screen shows only that much, and one
// that a tiling desktop places past the screen's top or left edge (i3 hides a
// tile's edge borders there) shows less than its top left corner.
std::optional<Image> shotOfItsPartOnScreen(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const int leftPx = std::max(-x, 0);
    const int topPx = std::max(-y, 0);
    const int widthPx = std::min(attributes.width, DisplayWidth(display, DefaultScreen(display)) - x) - leftPx;
    const int heightPx = std::min(attributes.height, DisplayHeight(display, DefaultScreen(display)) - y) - topPx;
    if (widthPx <= 0 || heightPx <= 0) return std::nullopt;
    return screenshotIfShown(display, window, widthPx, heightPx, leftPx, topPx);
}

bool hasFocus(Display* display, Window window) {
    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focused, &revertTo);
    return focused == window;
}

// Anything but black, anywhere in the window (a fullscreen's frame may lie
// far from its corner): the graphics mode opens the window black, and every
// game's first frame has colour or text on it.
bool showsADrawnFrame(const Image& shot) {
    for (std::uint32_t pixel : shot.pixels)
        if (pixel != 0) return true;
    return false;
}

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

Window GameProcess::windowShownNow(const std::string& title) const {
    Display* display = server_->connection();
    return findWindow(display, DefaultRootWindow(display), [&](Window w) { return isTitled(display, w, title); });
}

Window GameProcess::waitForWindow(const std::string& title, double timeoutSeconds) {
    auto start = Clock::now();
    do {
        if (const Window window = windowShownNow(title); window != 0) return window;
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    fail("no window titled \"" + title + "\" appeared; output: " + output());
}

// Looked at afresh at each poll: while the game switches screens, its window
// may go, come back smaller, or be another one.
Window GameProcess::waitUntilReady(const std::string& title, double timeoutSeconds) {
    Display* display = server_->connection();
    Window window = 0;
    bool focused = false;
    auto ready = [&] {
        window = windowShowingGame(display, title);
        focused = window != 0 && hasFocus(display, window);
        if (window == 0) return false;
        if (!focused) {
            focus(display, window);
            return false;
        }
        const std::optional<Image> shot = shotOfItsPartOnScreen(display, window);
        return shot && showsADrawnFrame(*shot);
    };
    if (waitUntil(ready, timeoutSeconds)) return window;
    const std::string what = window == 0 ? "no window titled \"" + title + "\" appeared"
                             : !focused  ? "the window titled \"" + title + "\" did not take the focus"
                                         : "the window titled \"" + title + "\" showed no frame the game drew";
    fail(what + "; output: " + output());
}

std::optional<MessageBox> GameProcess::waitForMessageBox(double timeoutSeconds) {
    Display* display = server_->connection();
    auto start = Clock::now();
    do {
        const std::vector<pid_t> children = descendants();
        std::vector<pid_t> family{pid_};
        family.insert(family.end(), children.begin(), children.end());
        for (pid_t process : family)
            if (const Window window = windowsBoxOf(display, process); window != 0)
                if (const std::optional<std::string> text = lastWindowsBoxText(output()))
                    return MessageBox{window, process, *text, true};
        for (pid_t child : children) {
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

MessageBox GameProcess::requireMessageBox(double timeoutSeconds) {
    std::optional<MessageBox> box = waitForMessageBox(timeoutSeconds);
    if (!box) fail("no message box came within " + std::to_string(timeoutSeconds) + " s; output: " + output());
    return *box;
}

void GameProcess::dismiss(const MessageBox& box) {
    Display* display = server_->connection();
    focus(display, box.window);
    holdKey(display, XStringToKeysym("Return"), 0.1);
    // An xmessage box ends with its process; a Windows one is a window of the game's.
    auto open = [&] { return box.ofTheGame ? windowsBoxOf(display, box.pid) == box.window : isAlive(box.pid); };
    if (!waitUntil([&] { return !open(); }, kBoxCloseSeconds)) fail("the message box did not close");
}

ReadyGame startUntilReady(const std::string& program, XServer* server, const GameProcess::Options& options,
                          const std::string& title, double timeoutSeconds) {
    ReadyGame game{std::make_unique<GameProcess>(program, server, options)};
    game.window = game.process->waitUntilReady(title, timeoutSeconds);
    return game;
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
