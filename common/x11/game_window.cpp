#include "game_window.h"

#include <allegro.h>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstring>

#include "startup.h"

namespace {

void (*windowOpenedStep)() = nullptr;

}  // namespace

void whenWindowOpens(void (*step)()) { windowOpenedStep = step; }

void watchWindow(const char* title) {
    // Before the title, by which the desktop and the tests find the window.
    if (windowOpenedStep != nullptr) windowOpenedStep();
    set_window_title(title);
    set_close_button_callback(pressCloseButton);
}

std::optional<std::string> desktopXftDpi() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    std::optional<std::string> dpi;
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        XrmDatabase database = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value;
        // Up to its end or its first NUL, whichever comes first.
        if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr)
            dpi = std::string(value.addr, strnlen(value.addr, value.size));
        XrmDestroyDatabase(database);
    }
    XCloseDisplay(display);
    return dpi;
}
