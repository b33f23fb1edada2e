#include "desktop_screens.h"

// Allegro first: xalleg.h needs allegro.h before it.
#include <allegro.h>
#include <xalleg.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "desktop_values.h"
#include "window_manager_command.h"
#include "window_property.h"
#include "x_event_wait.h"

namespace {

constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceIsApplication = 1;
constexpr int kCardinalFormatBits = 32;
// Long enough for a window manager on a loaded machine; a player waits it out
// only where the window manager lists fullscreen and does not give it.
constexpr std::chrono::milliseconds kFullscreenConfirmation{2000};
// Long enough for a window manager that takes a client's move to show it; a
// player waits it out only where the window manager answers with a place of
// its own.
constexpr std::chrono::milliseconds kMoveAnswer{1000};
// How long a window manager that takes commands may take to place a freshly
// mapped window by itself, after the move.
constexpr std::chrono::milliseconds kPlaceHeld{500};

// An X connection for one call, closed when it ends.
class OwnConnection {
public:
    OwnConnection() : display_(XOpenDisplay(nullptr)) {}
    ~OwnConnection() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    Display* get() const { return display_; }

private:
    Display* display_;
};

MonitorSet monitorsOf(Display* display, Window root) {
    MonitorSet set;
    set.root =
        ScreenRect{0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
        major * 100 + minor < 105)
        return set;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
    if (monitors == nullptr) return set;
    // A monitor of no size is none.
    for (int i = 0; i < count; ++i) {
        if (monitors[i].width <= 0 || monitors[i].height <= 0) continue;
        if (monitors[i].primary) set.primary = static_cast<int>(set.monitors.size());
        set.monitors.push_back(ScreenRect{monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height});
    }
    XRRFreeMonitors(monitors);
    return set;
}

std::optional<ScreenRect> workAreaOf(Display* display, Window root, const ScreenRect& rootArea) {
    return currentWorkArea(readPropertyLongs(display, root, "_NET_WORKAREA", XA_CARDINAL),
                           readPropertyLongs(display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL), rootArea);
}

// Whether the window's list of atoms (_NET_SUPPORTED, _NET_WM_STATE) holds
// _NET_WM_STATE_FULLSCREEN.
bool listsFullscreen(Display* display, Window window, const char* list) {
    const std::vector<long> atoms = readPropertyLongs(display, window, list, XA_ATOM);
    const long fullscreen = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    return std::find(atoms.begin(), atoms.end(), fullscreen) != atoms.end();
}

// A window manager that is running (its check window is there and names
// itself) and says it makes windows fullscreen.
bool windowManagerDoesFullscreen(Display* display, Window root) {
    const std::vector<long> check = readPropertyLongs(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1) return false;
    std::vector<long> itself;
    {
        // A check window gone since the root named it is no error of the game's.
        const IgnoredXErrors ignored(display);
        itself = readPropertyLongs(display, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        XSync(display, False);
    }
    if (itself != check) return false;
    return listsFullscreen(display, root, "_NET_SUPPORTED");
}

// Adds StaticGravity to the size hints that Allegro set: a move then places
// the window's inside, not its frame's corner.
void keepInsideWhereMoved(Display* display, Window window) {
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr) return;
    long supplied = 0;
    if (XGetWMNormalHints(display, window, hints, &supplied) == 0) hints->flags = 0;
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

std::optional<ScreenRect> gameWindowOf(Display* display, Window root) {
    if (_xwin.wm_window == 0) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, _xwin.wm_window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, _xwin.wm_window, root, 0, 0, &x, &y, &child);
    return ScreenRect{x, y, attributes.width, attributes.height};
}

}  // namespace

DesktopView viewDesktop() {
    const OwnConnection connection;
    Display* display = connection.get();
    if (display == nullptr) return {};
    const Window root = DefaultRootWindow(display);
    DesktopView view;
    view.monitors = monitorsOf(display, root);
    view.workArea = workAreaOf(display, root, view.monitors.root);
    view.window = gameWindowOf(display, root);
    view.windowManagerFullscreen = windowManagerDoesFullscreen(display, root);
    return view;
}

void askWindowManagerFullscreen(bool fullscreen, const ScreenRect& monitor) {
    const OwnConnection connection;
    Display* display = connection.get();
    if (display == nullptr || _xwin.wm_window == 0) return;
    // The window manager makes a window fullscreen on the monitor it is on.
    if (fullscreen) XMoveWindow(display, _xwin.wm_window, monitor.x, monitor.y);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = _xwin.wm_window;
    request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    request.xclient.format = kCardinalFormatBits;
    request.xclient.data.l[0] = fullscreen ? kNetWmStateAdd : kNetWmStateRemove;
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    request.xclient.data.l[3] = kSourceIsApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    // Handled before anything Allegro asks next on its own connection.
    XSync(display, False);
}

bool awaitManagedFullscreen() {
    const OwnConnection connection;
    Display* display = connection.get();
    if (display == nullptr || _xwin.wm_window == 0) return false;
    const Window window = _xwin.wm_window;
    // Selected before the first look, so that no change goes unseen.
    XSelectInput(display, window, PropertyChangeMask);
    return waitOnEvents(display, kFullscreenConfirmation,
                        [&] { return listsFullscreen(display, window, "_NET_WM_STATE"); });
}

void placeGameWindow(const ScreenRect& inside) {
    const OwnConnection connection;
    Display* display = connection.get();
    if (display == nullptr || _xwin.wm_window == 0) return;
    // With static gravity a move places the window's inside, whatever frame
    // the window manager draws around it. Subtracting _NET_FRAME_EXTENTS
    // instead goes wrong where they are not set yet on the freshly mapped
    // window, and where the window manager takes any move as the inside's
    // (i3).
    const Window window = _xwin.wm_window;
    const Window root = DefaultRootWindow(display);
    // Before the move, so that its answer wakes the wait.
    XSelectInput(display, window, StructureNotifyMask);
    keepInsideWhereMoved(display, window);
    XMoveWindow(display, window, inside.x, inside.y);
    XSync(display, False);
    const auto placedThere = [&] {
        const std::optional<ScreenRect> now = gameWindowOf(display, root);
        return now && now->x == inside.x && now->y == inside.y;
    };
    const bool placed = waitOnEvents(display, kMoveAnswer, placedThere);
    // sway puts a floating window in the middle when it maps it and on each
    // move a client asks for, but moves it by its own command; the move may
    // land before the window manager's own place.
    if (!windowManagerTakesCommands()) return;
    if (placed && !waitOnEvents(display, kPlaceHeld, [&] { return !placedThere(); })) return;
    if (const std::optional<ScreenRect> now = gameWindowOf(display, root))
        moveWindowByWindowManagerCommand(window, inside.x - now->x, inside.y - now->y);
}

void coverMonitor(const ScreenRect& monitor) {
    const OwnConnection connection;
    Display* display = connection.get();
    if (display == nullptr || _xwin.fs_window == 0) return;
    XMoveResizeWindow(display, _xwin.fs_window, monitor.x, monitor.y, static_cast<unsigned>(monitor.width),
                      static_cast<unsigned>(monitor.height));
    // Allegro centred its drawing window in the root-sized one.
    XMoveWindow(display, _xwin.window, 0, 0);
    // Allegro put the pointer in the middle of its screen, which may now lie
    // off the monitor, at its edge: it goes to the monitor's middle instead.
    XWarpPointer(display, None, _xwin.window, 0, 0, 0, 0, monitor.width / 2, monitor.height / 2);
    XSync(display, False);
}
