// A window manager that makes the rare case of a real one happen every time:
// it takes every map request into a queue of its own, as openbox may while it
// starts, and maps a window only once a _NET_REQUEST_FRAME_EXTENTS for that
// window has come; with --never-map, never. With --refuse-fullscreen it maps
// each window at once and lists _NET_WM_STATE_FULLSCREEN in _NET_SUPPORTED,
// but never makes a window fullscreen, as a window manager may refuse to.
// With --short-frame-extents it maps each window at once and gives it a
// _NET_FRAME_EXTENTS of two values where four belong, as a broken window
// manager may. It names its check window on the root (_NET_SUPPORTING_WM_CHECK), and lists
// the windows it holds in the root's _STAND_IN_HELD_MAPS, so that a test sees
// a program waiting for its map. It runs until it is killed or its display
// goes away. The display comes as its second argument, not in DISPLAY, so
// that it is not taken for a process of the game's own.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace {

enum class Maps { OnFrameExtentsAsked, Never, AtOnce, AtOnceWithShortFrameExtents };

struct Atoms {
    Atom supportingCheck;
    Atom requestFrameExtents;
    Atom frameExtents;
    Atom heldMaps;
    Atom supported;
    Atom state;
    Atom fullscreen;
};

// A window may go before this answers for it.
int ignoreError(Display*, XErrorEvent*) { return 0; }

void setWindows(Display* display, Window on, Atom property, const std::vector<Window>& windows) {
    std::vector<long> values(windows.begin(), windows.end());
    XChangeProperty(display, on, property, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

void nameCheckWindow(Display* display, const Atoms& atoms) {
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    setWindows(display, check, atoms.supportingCheck, {check});
    setWindows(display, root, atoms.supportingCheck, {check});
}

// Says it makes windows fullscreen, which it then never does.
void listFullscreen(Display* display, const Atoms& atoms) {
    const long supported[] = {static_cast<long>(atoms.state), static_cast<long>(atoms.fullscreen)};
    XChangeProperty(display, DefaultRootWindow(display), atoms.supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
}

Maps mapsFrom(int argc, char** argv) {
    if (argc < 2) return Maps::OnFrameExtentsAsked;
    if (std::strcmp(argv[1], "--never-map") == 0) return Maps::Never;
    if (std::strcmp(argv[1], "--refuse-fullscreen") == 0) return Maps::AtOnce;
    if (std::strcmp(argv[1], "--short-frame-extents") == 0) return Maps::AtOnceWithShortFrameExtents;
    return Maps::OnFrameExtentsAsked;
}

// Frames of no size: what the request asks the window manager to tell; cut
// short to left and right alone where the stand-in plays a broken one.
void answerFrameExtents(Display* display, Window window, const Atoms& atoms, Maps maps) {
    const long none[4] = {0, 0, 0, 0};
    const int count = maps == Maps::AtOnceWithShortFrameExtents ? 2 : 4;
    XChangeProperty(display, window, atoms.frameExtents, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(none), count);
}

void grantConfigure(Display* display, const XConfigureRequestEvent& request) {
    XWindowChanges changes{};
    changes.x = request.x;
    changes.y = request.y;
    changes.width = request.width;
    changes.height = request.height;
    changes.border_width = request.border_width;
    changes.sibling = request.above;
    changes.stack_mode = request.detail;
    XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
}

}  // namespace

int main(int argc, char** argv) {
    const Maps maps = mapsFrom(argc, argv);
    Display* display = XOpenDisplay(argc > 2 ? argv[2] : nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "stand_in_window_manager: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atoms atoms{XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                      XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False),
                      XInternAtom(display, "_NET_FRAME_EXTENTS", False),
                      XInternAtom(display, "_STAND_IN_HELD_MAPS", False),
                      XInternAtom(display, "_NET_SUPPORTED", False),
                      XInternAtom(display, "_NET_WM_STATE", False),
                      XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);  // another window manager makes this fail: Xlib's handler ends us
    XSetErrorHandler(ignoreError);
    if (maps == Maps::AtOnce) listFullscreen(display, atoms);
    nameCheckWindow(display, atoms);
    XFlush(display);

    std::set<Window> held;       // map requested, not yet granted
    std::set<Window> requested;  // frame extents asked for
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            held.insert(event.xmaprequest.window);
        } else if (event.type == ConfigureRequest) {
            grantConfigure(display, event.xconfigurerequest);
        } else if (event.type == ClientMessage && event.xclient.message_type == atoms.requestFrameExtents) {
            answerFrameExtents(display, event.xclient.window, atoms, maps);
            requested.insert(event.xclient.window);
        } else if (event.type == DestroyNotify) {
            held.erase(event.xdestroywindow.window);
            requested.erase(event.xdestroywindow.window);
        }
        for (auto window = held.begin(); window != held.end();) {
            if (maps == Maps::AtOnceWithShortFrameExtents) answerFrameExtents(display, *window, atoms, maps);
            if (maps == Maps::AtOnce || maps == Maps::AtOnceWithShortFrameExtents ||
                (maps == Maps::OnFrameExtentsAsked && requested.count(*window) != 0)) {
                XMapWindow(display, *window);
                window = held.erase(window);
            } else {
                ++window;
            }
        }
        setWindows(display, root, atoms.heldMaps, {held.begin(), held.end()});
        XFlush(display);
    }
}
