// A stand-in for a game as the desktop's faults meet it: a window on its
// display, and the end a game must come to, by the signal it is sent, or with
// the game's line and a failed exit when its display goes. FAULT_TARGET_FLAW
// makes it end wrongly instead:
//   exitsOnSignals  exits with status 0 on SIGINT, SIGTERM, SIGHUP or SIGQUIT;
//   leavesAChild    starts a child that outlives it by kChildLingerSeconds.

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kTitle = "fault_target";
constexpr int kWidthPx = 640;
constexpr int kHeightPx = 480;
constexpr unsigned kChildLingerSeconds = 3;

int lostDisplay(Display*) {
    std::printf("%s: lost the connection to the display %s\n", kTitle, std::getenv("DISPLAY"));
    std::fflush(stdout);
    std::_Exit(1);
}

void exitCleanly(int) { _exit(0); }

// Says which signal came, so that a test can tell it from the one it meant,
// then ends by it as the default action would.
void sayAndEndBy(int fault) {
    char line[] = "fault_target: signal   \n";
    line[sizeof line - 4] = static_cast<char>('0' + fault / 10);
    line[sizeof line - 3] = static_cast<char>('0' + fault % 10);
    (void)!write(STDOUT_FILENO, line, sizeof line - 1);
    std::signal(fault, SIG_DFL);
    raise(fault);
}

}  // namespace

int main() {
    const char* flaw = std::getenv("FAULT_TARGET_FLAW");
    const std::string flawName = flaw != nullptr ? flaw : "";
    for (int fault : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        std::signal(fault, flawName == "exitsOnSignals" ? exitCleanly : sayAndEndBy);
    if (flawName == "leavesAChild" && fork() == 0) {
        sleep(kChildLingerSeconds);
        _exit(0);
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    XSetIOErrorHandler(lostDisplay);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, kWidthPx, kHeightPx, 0,
                                              WhitePixel(display, 0), WhitePixel(display, 0));
    XStoreName(display, window, kTitle);
    XMapWindow(display, window);
    for (XEvent event;;) XNextEvent(display, &event);
}
