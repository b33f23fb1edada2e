#include "window_identity.h"

// Allegro first: xalleg.h needs allegro.h before it.
#include <allegro.h>
#include <xalleg.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <limits.h>
#include <unistd.h>

#include "game_window.h"
#include "window_property.h"

// Allegro's own X11 icon, in XPM form: documented by Allegro, declared in none
// of its headers. Allegro puts it in WM_HINTS when it creates the window.
extern "C" void* allegro_icon;

namespace {

constexpr int kCardinalFormatBits = 32;

void setCardinals(Display* display, Window window, const char* property, const unsigned long* values, int count) {
    Atom atom = XInternAtom(display, property, False);
    XChangeProperty(display, window, atom, XA_CARDINAL, kCardinalFormatBits, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

void setClientMachine(Display* display, Window window) {
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0) return;
    char* names[] = {host};
    XTextProperty text;
    if (XStringListToTextProperty(names, 1, &text) == 0) return;
    XSetWMClientMachine(display, window, &text);
    XFree(text.value);
}

void markOpenWindow() {
    const WindowIdentity& identity = gameWindowIdentity();
    XLOCK();
    Display* display = _xwin.display;
    // The window the window manager manages; Allegro draws into a child of it.
    Window window = _xwin.wm_window;
    if (display != nullptr && window != 0) {
        // A refused property is ignored rather than ending the game, as
        // Xlib's default handler would.
        const IgnoredXErrors ignored(display);
        const unsigned long pid = static_cast<unsigned long>(getpid());
        setCardinals(display, window, "_NET_WM_PID", &pid, 1);
        setClientMachine(display, window);
        // A build that drew no icons (a cross build) leaves the desktop its own.
        if (identity.iconLength > 0) setCardinals(display, window, "_NET_WM_ICON", identity.icon, identity.iconLength);
        XSync(display, False);
    }
    XUNLOCK();
}

}  // namespace

void identifyGameWindow() {
    const WindowIdentity& identity = gameWindowIdentity();
    xwin_set_window_name(identity.name, identity.title);
    // No icon pixmap in WM_HINTS at all: a window manager that reads only
    // those would otherwise show Allegro's; the game's own is _NET_WM_ICON.
    allegro_icon = nullptr;
    whenWindowOpens(markOpenWindow);
}
