/*
 * Starts an Xvfb server and a game as child processes, drives the game with X events, and watches
 * it through the window tree, /proc and an output file. An XServer comes first: its display name
 * goes into the environment of a GameProcess, and its connection serves the window searches, input
 * helpers and screenshots. The waits poll against a steady clock; some throw on timeout, others
 * return a result that the caller must check. A pid may be signalled only until it is reaped,
 * which reaped_ and a pid_ of -1 record.
 */
#include "x_session.h"

#include "frame.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

constexpr double kPollIntervalSeconds = 0.02;
constexpr double kXvfbStartSeconds = 10.0;
// Large enough that a box centred on the screen does not cover the game window.
constexpr const char* kXvfbScreen = "1280x1024x24";

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Returns -1 when the process has gone, which matches no real pid.
pid_t parentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The command name may hold spaces; the fields after it are plain.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    // From "42 (my game) S 7 ...", the cut after the last ')' and its space leaves "S 7 ...", so
    // the state is S and the parent 7.
    char state;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

// The kernel ends each argument with a NUL byte. A process that has gone, or a zombie, gives an
// empty list, so callers must check before taking args[0].
std::vector<std::string> commandLineOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(file, arg, '\0')) args.push_back(arg);
    return args;
}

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

// IsViewable asks that the window and all its ancestors are mapped; a window that is created but
// not yet shown does not count.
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
        // A window that matches but is not viewable is not taken, yet its children are still
        // searched.
        if (matches(children[i]) && isViewable(display, children[i]))
            found = children[i];
        else
            found = findWindow(display, children[i], matches);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Windows come and go while we look at them; a vanished one is not an error
// worth ending the test process for (Xlib's default handler would).
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// In a child before exec: a test process that dies without running its
// destructors (a sanitizer halting it, say) takes the child with it.
void endWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// The wait has no timeout, so the signal must be one that ends the process. Reaping also keeps a
// zombie from staying behind.
void killAndReap(pid_t pid, int signal) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

// In a child before exec: the signals a desktop sends, and the one a lost
// connection raises, at their default actions, whatever the tester's shell set.
void startLikeADesktop() {
    // An ignored signal stays ignored across exec, so a game started from a shell that ignores
    // SIGINT would otherwise never see it.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
    // The mask of blocked signals is inherited through exec too, so it is emptied separately.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

std::vector<pid_t> allPids() {
    std::vector<pid_t> pids;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return pids;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        long pid = std::strtol(entry->d_name, &end, 10);
        // Keeps only names that are numbers throughout: for "self", strtol stops at the first
        // letter and end does not reach the terminator.
        if (*end == '\0' && pid > 0) pids.push_back(static_cast<pid_t>(pid));
    }
    closedir(proc);
    return pids;
}

bool isAlive(pid_t pid) {
    // A zombie still answers kill(0); its state letter tells.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The state is the single letter two places after the last ')', as in "42 (game) Z".
    return line.substr(line.rfind(')') + 2, 1) != "Z";
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

XServer::XServer() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) fail("pipe failed");
    pid_ = fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
        endWithParent();
        close(pipeFds[0]);
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        std::string fd = std::to_string(pipeFds[1]);
        // With -displayfd the server picks a free display number itself and writes it to the pipe,
        // so that several servers can run at once. The -r turns off key repeat, so a held key
        // gives one press.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kXvfbScreen, "-r",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only if exec failed; _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // With the parent's copy of the write end closed, a server that dies early shows up as end of
    // file in the loop below instead of costing the full wait.
    close(pipeFds[1]);
    std::string number;
    pollfd reader{pipeFds[0], POLLIN, 0};
    auto start = Clock::now();
    // The number may arrive in pieces, and only the newline shows it is whole: "1" followed by
    // "2\n" is display :12.
    while (number.find('\n') == std::string::npos && secondsSince(start) < kXvfbStartSeconds) {
        // Waits in slices of at most 100 ms so that the deadline is checked even while nothing
        // arrives.
        if (poll(&reader, 1, 100) <= 0) continue;
        char buffer[16];
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
        killAndReap(pid_, SIGKILL);
        fail("Xvfb did not start");
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    // The handler applies to the whole process, not just to this connection.
    XSetErrorHandler(ignoreXError);
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) {
        killAndReap(pid_, SIGKILL);
        fail("cannot connect to Xvfb at " + display_);
    }
}

// After crash() both conditions are false, so nothing is closed or killed twice. SIGTERM lets the
// server remove its lock file and socket, which SIGKILL would not.
XServer::~XServer() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
    if (pid_ > 0) killAndReap(pid_, SIGTERM);
}

void XServer::crash() {
    // Xlib's default I/O error handler would end this test at its next use.
    if (connection_ != nullptr) XCloseDisplay(connection_);
    connection_ = nullptr;
    killAndReap(pid_, SIGKILL);
    // Tells the destructor that the process is already reaped; its number could by then belong to
    // another one.
    pid_ = -1;
}

GameProcess::GameProcess(const std::string& program, XServer* server)
    : GameProcess(program, server, Options{}) {}

GameProcess::GameProcess(const std::string& program, XServer* server, const Options& options)
    : server_(server), soundHome_(options.sound) {
    char pathTemplate[] = "/tmp/game-output-XXXXXX";
    // A file, unlike a pipe, never fills up and blocks the game, and output() can read it while
    // the game still runs.
    int outputFd = mkstemp(pathTemplate);
    if (outputFd < 0) fail("mkstemp failed");
    outputPath_ = pathTemplate;

    std::vector<std::string> environment;
    // The tester's own DISPLAY is dropped, so a game started without a server finds no display
    // through it.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "DISPLAY=", 8) != 0) environment.push_back(*entry);
    if (server != nullptr) environment.push_back("DISPLAY=" + server->display());
    soundHome_.applyTo(environment);
    for (const std::string& extra : options.extraEnvironment) environment.push_back(extra);
    std::vector<std::string> arguments = options.commandPrefix;
    // The program follows the prefix: with {"valgrind", "--tool=memcheck"} it is valgrind that is
    // executed and the game is its argument.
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
        // Searches PATH for a name without a slash, which lets a prefix name a tool such as
        // valgrind plainly.
        execvpe(argv[0], argv.data(), envp.data());
        // A failed exec therefore looks to waitForExit like a game that exited with status 127.
        _exit(127);
    }
    close(outputFd);
}

GameProcess::~GameProcess() {
    if (!reaped_) {
        // Children go first: once the game is dead they get a new parent, and descendants() could
        // no longer find them.
        for (pid_t child : descendants()) kill(child, SIGKILL);
        killAndReap(pid_, SIGKILL);
    }
    unlink(outputPath_.c_str());
}

std::vector<pid_t> GameProcess::descendants() const {
    std::vector<pid_t> family{pid_};
    std::vector<pid_t> pids = allPids();
    // The list grows while it is walked, so grandchildren are found as well. If 11 is a child of
    // 10 and 12 of 11, it goes from {10} to {10, 11} to {10, 11, 12}, and the game itself is then
    // removed. Indexes are used because push_back may move the elements.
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
    // Throws only once the game has been reaped; after a timeout the call may be repeated.
    if (reaped_) fail("waitForExit called twice");
    auto start = Clock::now();
    do {
        int status = 0;
        // WNOHANG returns at once while the game runs. The loop body comes before the time check,
        // so even a timeout of 0 looks once.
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
    // On timeout neither an exit nor a signal has been recorded, which exitsWith reports as still
    // running.
    return result;
}

Window GameProcess::waitForWindow(const std::string& title, double timeoutSeconds) {
    // The game must have been started with a server, since the pointer is used unchecked.
    Display* display = server_->connection();
    auto start = Clock::now();
    do {
        Window window = findWindow(display, DefaultRootWindow(display),
                                   [&](Window w) { return windowName(display, w) == title; });
        if (window != 0) return window;
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    // The game's output goes into the exception, as a game that failed at start-up often says why
    // there.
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
            // The xmessage process exists before its window is shown; leaving the inner loop leads
            // to a pause and a fresh look.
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
    // Waits for the process rather than the window. A zombie counts as gone, so this does not
    // depend on the game having reaped its child.
    auto start = Clock::now();
    while (isAlive(box.pid) && secondsSince(start) < 5.0) sleepSeconds(kPollIntervalSeconds);
    if (isAlive(box.pid)) fail("the message box did not close");
}

namespace {

::testing::AssertionResult exitsWith(GameProcess& game, double timeoutSeconds, bool wantSuccess) {
    ExitResult result = game.waitForExit(timeoutSeconds);
    // An end by signal fails whichever outcome is wanted, so a crash never passes as an expected
    // failure status.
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

// The window must be viewable, or the server refuses the focus with an error that ignoreXError
// swallows.
void focus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    // XSync waits until the server has handled the request, so keys sent next go to the new focus.
    XSync(display, False);
}

void keyDown(Display* display, unsigned long keysym) {
    // XTest takes key codes, not keysyms, and the server treats the event like one from a real
    // keyboard, delivering it by focus.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, CurrentTime);
    XSync(display, False);
}

void keyUp(Display* display, unsigned long keysym) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), False, CurrentTime);
    XSync(display, False);
}

void holdKey(Display* display, unsigned long keysym, double seconds) {
    keyDown(display, keysym);
    sleepSeconds(seconds);
    keyUp(display, keysym);
}

void holdRandomKeys(Display* display, std::mt19937& player, const std::vector<unsigned long>& keysyms,
                    double maxHoldSeconds) {
    constexpr double kShortestHoldSeconds = 0.05;
    const unsigned holdSpreadMs = static_cast<unsigned>(maxHoldSeconds * 1000);
    std::vector<unsigned long> held;
    for (unsigned long keysym : keysyms)
        if (player() % 2 == 0) held.push_back(keysym);
    for (unsigned long keysym : held) keyDown(display, keysym);
    sleepSeconds(kShortestHoldSeconds + (player() % holdSpreadMs) / 1000.0);
    for (unsigned long keysym : held) keyUp(display, keysym);
}

void movePointer(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child;
    // XTest moves the pointer in screen coordinates: with the window at (100, 50), the point (10,
    // 20) becomes (110, 70).
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
}

void click(Display* display, Window window, int x, int y, double holdSeconds) {
    movePointer(display, window, x, y);
    // Gives the game time to take in the new position before the button goes down.
    sleepSeconds(0.05);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XSync(display, False);
    sleepSeconds(holdSeconds);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
}

// Sends the message by which a window manager asks a window to close, so that no window manager is
// needed. With an empty event mask it goes to the client that created the window.
void pressCloseButton(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

Image screenshot(Display* display, Window window) {
    // The whole frame area must lie within the window and on the screen, or the server refuses and
    // the result is null.
    XImage* shot = XGetImage(display, window, 0, 0, kFrameWidthPx, kFrameHeightPx, AllPlanes, ZPixmap);
    if (shot == nullptr) fail("XGetImage failed");
    Image image{kFrameWidthPx, kFrameHeightPx, {}};
    image.pixels.reserve(static_cast<size_t>(kFrameWidthPx) * kFrameHeightPx);
    // Pixels are stored row by row, with the top byte cleared so that comparing images compares
    // only colours.
    for (int y = 0; y < kFrameHeightPx; ++y)
        for (int x = 0; x < kFrameWidthPx; ++x)
            image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, x, y)) & 0xffffffu);
    XDestroyImage(shot);
    return image;
}

Image waitForScreen(Display* display, Window window, const std::function<bool(const Image&)>& check,
                    double timeoutSeconds) {
    auto start = Clock::now();
    Image image = screenshot(display, window);
    // The last shot is returned even if the check never passed, so the caller has to judge it.
    while (!check(image) && secondsSince(start) < timeoutSeconds) {
        sleepSeconds(kPollIntervalSeconds);
        image = screenshot(display, window);
    }
    return image;
}

::testing::AssertionResult screenBecomes(Display* display, Window window, const Image& expected,
                                         double timeoutSeconds) {
    // Comparing the final shot again turns a timeout into a failed comparison with the expected
    // picture.
    return samePicture(
        waitForScreen(display, window, [&](const Image& shot) { return shot == expected; }, timeoutSeconds),
        expected);
}

}  // namespace e2e
