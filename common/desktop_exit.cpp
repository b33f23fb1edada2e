#include "desktop_exit.h"

#include <X11/Xlib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "stderr_voice.h"

namespace {

constexpr int kDesktopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kDesktopSignalCount = sizeof kDesktopSignals / sizeof kDesktopSignals[0];

// What SIGINT, SIGTERM and SIGHUP did when the program started, read before
// main and so before allegro_init put its handler on SIGINT and SIGTERM.
// Only "default" or "ignored" can come through exec (a nohup'd game ignores
// SIGHUP, as any program would).
struct StartingActions {
    struct sigaction actions[kDesktopSignalCount];
    StartingActions() {
        for (int i = 0; i < kDesktopSignalCount; ++i) sigaction(kDesktopSignals[i], nullptr, &actions[i]);
    }
};
const StartingActions startingActions;

// Written whole by the I/O error handler, which formats nothing.
std::string displayLostLine;

int endOnDisplayLoss(Display*) {
    ssize_t written = write(STDERR_FILENO, displayLostLine.data(), displayLostLine.size());
    (void)written;
    _exit(kDisplayLostExitStatus);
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

void installDisplayLossExit() {
    const char* display = std::getenv("DISPLAY");
    displayLostLine = inProgramVoice(programName(), std::string("lost the connection to the display") +
                                                        (display != nullptr ? std::string(" ") + display : ""));
    XSetIOErrorHandler(endOnDisplayLoss);

    struct sigaction brokenPipe = {};
    brokenPipe.sa_handler = onBrokenPipe;
    sigemptyset(&brokenPipe.sa_mask);
    brokenPipe.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &brokenPipe, nullptr);
}

void installDesktopExits() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    for (int i = 0; i < kDesktopSignalCount; ++i) sigaction(kDesktopSignals[i], &startingActions.actions[i], nullptr);

    gamePid = getpid();
    pthread_atfork(nullptr, nullptr, dieWithTheGame);
}
