#include "desktop_exit.h"

// Allegro first: xalleg.h needs allegro.h before it.
#include <allegro.h>
#include <xalleg.h>

#include <X11/Xlib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "stderr_voice.h"

// Allegro's own handling of its window's events, which the watch below runs
// after its look (exported by Allegro, though not in its headers).
extern "C" void _xwin_private_handle_input(void);  // NOLINT(bugprone-reserved-identifier): Allegro's name

namespace {

constexpr int kDesktopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kDesktopSignalCount = sizeof kDesktopSignals / sizeof kDesktopSignals[0];

// What the desktop's signals did when the program started, read before main
// and so before allegro_init put its handler on them. Only "default" or
// "ignored" can come through exec (a nohup'd game ignores SIGHUP, as any
// program would).
struct StartingActions {
    struct sigaction actions[kDesktopSignalCount];
    StartingActions() {
        for (int i = 0; i < kDesktopSignalCount; ++i) sigaction(kDesktopSignals[i], nullptr, &actions[i]);
    }
};
const StartingActions startingActions;

// Written whole by the X error handlers, which format nothing.
std::string displayLostLine;
std::string windowLostLine;

[[noreturn]] void endWithLine(const std::string& line) {
    ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    (void)written;
    _exit(kDisplayLostExitStatus);
}

int endOnDisplayLoss(Display*) { endWithLine(displayLostLine); }

// Allegro's windows: the one the window manager manages, the one drawn in
// and its own fullscreen's. Allegro sets each to None as it destroys it.
bool isGameWindow(XID resource) {
    return resource != None && (resource == _xwin.wm_window || resource == _xwin.window || resource == _xwin.fs_window);
}

XErrorHandler xlibErrorHandler = nullptr;

// A request on a window that is gone fails once the game draws.
int endOnLostWindow(Display* display, XErrorEvent* error) {
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) && isGameWindow(error->resourceid))
        endWithLine(windowLostLine);
    return xlibErrorHandler(display, error);
}

// A game that only waits (a title screen) makes no request that could fail:
// its window's DestroyNotify, which Allegro's input handling drops, tells it.
// Runs on Allegro's input thread, under Allegro's lock.
void handleInputWatchingTheWindow() {
    XEvent destroyed;
    if (_xwin.display != nullptr && _xwin.wm_window != None &&
        XCheckTypedWindowEvent(_xwin.display, _xwin.wm_window, DestroyNotify, &destroyed))
        endWithLine(windowLostLine);
    _xwin_private_handle_input();
}

// A caught SIGPIPE, unlike an ignored one, is back at its default action in
// the programs the game starts (an ignored one would pass through exec into
// xmessage). The failing write returns EPIPE either way.
void onBrokenPipe(int) {}

pid_t gamePid = -1;

// In a child of the game, before it execs xmessage: the kernel sends it
// SIGKILL when the thread that forked it (the game's, blocked waiting for the
// box) ends, whether by a signal, by _exit or by a crash.
void dieWithTheGame() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != gamePid) _exit(EXIT_FAILURE);  // the game ended before the line above
}

}  // namespace

void installDesktopExits() {
    for (int i = 0; i < kDesktopSignalCount; ++i) sigaction(kDesktopSignals[i], &startingActions.actions[i], nullptr);

    const char* display = std::getenv("DISPLAY");
    displayLostLine = inProgramVoice(programName(), std::string("lost the connection to the display") +
                                                        (display != nullptr ? std::string(" ") + display : ""));
    windowLostLine = inProgramVoice(programName(), "the window was destroyed from outside");
    XSetIOErrorHandler(endOnDisplayLoss);
    xlibErrorHandler = XSetErrorHandler(endOnLostWindow);
    XLOCK();
    _xwin_input_handler = handleInputWatchingTheWindow;
    XUNLOCK();

    struct sigaction brokenPipe = {};
    brokenPipe.sa_handler = onBrokenPipe;
    sigemptyset(&brokenPipe.sa_mask);
    brokenPipe.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &brokenPipe, nullptr);

    gamePid = getpid();
    pthread_atfork(nullptr, nullptr, dieWithTheGame);
}
