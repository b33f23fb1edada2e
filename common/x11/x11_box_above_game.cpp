#include "box_above_game.h"

// Allegro first: xalleg.h needs allegro.h before it.
#include <allegro.h>
#include <xalleg.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include "failure_reason.h"
#include "stderr_voice.h"
#include "window_property.h"
#include "x_event_wait.h"

namespace {

// Allegro's boxes are xmessage windows, of this class.
constexpr const char* kBoxClass = "Xmessage";
// Long enough for a window manager on a loaded machine to map a window back.
constexpr std::chrono::milliseconds kMapAnswer{2000};

struct Size {
    int width = 0;
    int height = 0;
};

bool isBox(Display* display, Window window) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) return false;
    const bool box = hint.res_class != nullptr && std::strcmp(hint.res_class, kBoxClass) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return box;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// For one box, on a connection and a thread of its own (the game's thread
// waits in allegro_message): it follows each top-level window created while
// the box is up. A box shown both wider or narrower and taller or shorter
// than it was created has been tiled; the game's window is then withdrawn
// until the watch ends. One side alone is no sign: a stacking desktop that
// restores the size of a box it let go (openbox, late on a busy machine) can
// hit the next box, which the X server gave the same window id, with the
// last box's width.
class TiledBoxWatch {
public:
    TiledBoxWatch(Display* display, Window game) : display_(display), game_(game) {
        // Before the box exists, so that its creation is seen.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        if (pipe(stopPipe_) == 0) thread_ = std::thread([this] { watch(); });
    }

    // Stops the watch, and maps the game's window back if it stepped aside.
    ~TiledBoxWatch() {
        if (!thread_.joinable()) return;
        const char stop = 0;
        // An empty pipe takes one byte at once.
        [[maybe_unused]] const ssize_t written = write(stopPipe_[1], &stop, 1);
        thread_.join();
        close(stopPipe_[0]);
        close(stopPipe_[1]);
        if (steppedAside_) mapGameBack();
        XSync(display_, False);
    }

    TiledBoxWatch(const TiledBoxWatch&) = delete;
    TiledBoxWatch& operator=(const TiledBoxWatch&) = delete;

private:
    // Allegro's next set_gfx_mode unmaps the window, maps it and waits for
    // the first MapNotify of it in its queue. The one of this map, still
    // there, would end that wait before the window manager had seen the
    // unmap and the map, and a fullscreen asked for next would go to the
    // window it then unmanages (i3). So the map is awaited and its MapNotify
    // taken out of Allegro's queue.
    void mapGameBack() {
        XSelectInput(display_, game_, StructureNotifyMask);
        XMapWindow(display_, game_);
        if (!waitOnEvents(display_, kMapAnswer, [this] { return isViewable(display_, game_); })) return;
        XLOCK();
        XSync(_xwin.display, False);
        XEvent mapped;
        while (XCheckTypedWindowEvent(_xwin.display, game_, MapNotify, &mapped) != 0) {
        }
        XUNLOCK();
    }

    void watch() {
        pollfd sources[] = {{ConnectionNumber(display_), POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(event);
            }
            if (poll(sources, 2, -1) < 0 && errno != EINTR) return;
            if (sources[1].revents != 0) return;
        }
    }

    void handle(const XEvent& event) {
        switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent != DefaultRootWindow(display_) || event.xcreatewindow.override_redirect)
                    return;
                createdSizes_[event.xcreatewindow.window] = {event.xcreatewindow.width, event.xcreatewindow.height};
                XSelectInput(display_, event.xcreatewindow.window, StructureNotifyMask);
                // It may have been mapped before it was watched.
                consider(event.xcreatewindow.window);
                return;
            case MapNotify: consider(event.xmap.window); return;
            case ConfigureNotify: consider(event.xconfigure.window); return;
            default: return;
        }
    }

    void consider(Window window) {
        const auto created = createdSizes_.find(window);
        if (steppedAside_ || created == createdSizes_.end()) return;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) return;
        if (attributes.width == created->second.width || attributes.height == created->second.height) return;
        if (!isBox(display_, window) || !isViewable(display_, game_)) return;
        XWithdrawWindow(display_, game_, DefaultScreen(display_));
        XFlush(display_);
        steppedAside_ = true;
    }

    Display* display_;
    Window game_;
    int stopPipe_[2] = {-1, -1};
    std::map<Window, Size> createdSizes_;  // the top-level windows created since the watch began
    bool steppedAside_ = false;            // the watch's thread's until it is joined
    std::thread thread_;
};

}  // namespace

void showBoxAboveGame(const char* text) {
    // Allegro would print the text on stdout, and without the program's name.
    if (!messageBoxesShown()) {
        sayOnStderr(text);
        return;
    }
    Display* display = _xwin.wm_window != 0 ? XOpenDisplay(nullptr) : nullptr;
    if (display == nullptr) {
        allegro_message("%s", text);
        return;
    }
    {
        // A window may go between two requests; the watch then merely misses it.
        const IgnoredXErrors ignored(display);
        const TiledBoxWatch watch(display, _xwin.wm_window);
        allegro_message("%s", text);
    }
    XCloseDisplay(display);
}
