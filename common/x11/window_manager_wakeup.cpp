#include "window_manager_wakeup.h"

// Allegro first: xalleg.h needs allegro.h before it.
#include <allegro.h>
#include <xalleg.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "desktop_screens.h"
#include "startup.h"
#include "stderr_voice.h"
#include "window_property.h"

namespace {

// Longer than a window takes to open where nothing holds it, short enough
// that a stranded one shows with no wait a player would notice.
constexpr std::chrono::milliseconds kWakeUpInterval{100};

// The window manager says it runs through a check window named on the root.
bool windowManagerRuns(Display* display) {
    return !readPropertyLongs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

// A request any client may make before its window is mapped; answering it
// makes the window manager go through its queue, stranded requests included.
void requestFrameExtents(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// Runs on a thread of its own until stop(): after each interval, a wake-up on
// a connection opened only once one is due.
class WakeUps {
public:
    WakeUps(std::string displayName, Window window)
        : displayName_(std::move(displayName)), window_(window), thread_([this] { run(); }) {}
    ~WakeUps() { stop(); }
    WakeUps(const WakeUps&) = delete;
    WakeUps& operator=(const WakeUps&) = delete;

    void stop() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        stopping_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        const auto giveUp = std::chrono::steady_clock::now() + kLongestMapWait;
        Display* display = nullptr;
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_.wait_for(lock, kWakeUpInterval, [this] { return stopped_; })) {
            if (std::chrono::steady_clock::now() >= giveUp) endUnshown();
            if (display == nullptr) display = XOpenDisplay(displayName_.c_str());
            if (display != nullptr && windowManagerRuns(display)) requestFrameExtents(display, window_);
        }
        if (display != nullptr) XCloseDisplay(display);
    }

    // The game's thread waits in set_gfx_mode for good; only the process can end.
    [[noreturn]] static void endUnshown() {
        sayOnStderr("the window manager did not show the window within " + std::to_string(kLongestMapWait.count()) +
                    " s");
        _exit(kStartupFailureExitStatus);
    }

    const std::string displayName_;
    const Window window_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::thread thread_;  // last: it starts with the members above in place
};

}  // namespace

int setGraphicsModeWakingWindowManager(int card, int widthPx, int heightPx, int virtualWidthPx, int virtualHeightPx) {
    // The window that set_gfx_mode maps: made by allegro_init, kept by every
    // later set_gfx_mode.
    XLOCK();
    const std::string displayName = _xwin.display != nullptr ? XDisplayString(_xwin.display) : "";
    const Window window = _xwin.wm_window;
    XUNLOCK();
    if (displayName.empty() || window == None)
        return set_gfx_mode(card, widthPx, heightPx, virtualWidthPx, virtualHeightPx);

    WakeUps wakeUps(displayName, window);
    return set_gfx_mode(card, widthPx, heightPx, virtualWidthPx, virtualHeightPx);
}
