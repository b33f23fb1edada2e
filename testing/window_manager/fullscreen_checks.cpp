#include "fullscreen_checks.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "window_properties.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBoxWhite = 0xffffff;

bool overlap(const ScreenArea& a, const ScreenArea& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The child of the root that holds the window: its frame, when a window
// manager reparented it.
Window topLevelOf(Display* display, Window window) {
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

// Whether a shown top-level window stacked above the window's own lies over
// any part of the area. Without a compositor, the stacking order is what
// the screen shows.
bool somethingLiesOver(Display* display, Window window, const ScreenArea& area) {
    const Window own = topLevelOf(display, window);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    bool above = false;
    bool covered = false;
    // The children come from the bottom of the stack to its top.
    for (unsigned i = 0; i < count && !covered; ++i) {
        if (children[i] == own) {
            above = true;
            continue;
        }
        XWindowAttributes attributes{};
        if (!above || !XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.c_class == InputOnly)
            continue;
        covered = overlap(area, {attributes.x, attributes.y, attributes.width, attributes.height});
    }
    if (children != nullptr) XFree(children);
    return covered;
}

}  // namespace

void splitIntoTwoMonitors(const XServer& server) {
    // Each monitor 1920 pixels (508 mm) by 1080 (286 mm): a 96 dpi pair.
    const std::string command =
        "DISPLAY=" + server.display() +
        " xrandr --setmonitor left 1920/508x1080/286+0+0 screen >/dev/null && DISPLAY=" + server.display() +
        " xrandr --setmonitor right 1920/508x1080/286+1920+0 none >/dev/null";
    if (std::system(command.c_str()) != 0) fail("xrandr --setmonitor failed: " + command);
}

bool inClientList(Display* display, Window window) {
    const std::vector<long> clients = readCardinals(display, DefaultRootWindow(display), "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), static_cast<long>(window)) != clients.end();
}

bool hasWindowState(Display* display, Window window, const char* state) {
    const std::vector<long> states = readCardinals(display, window, "_NET_WM_STATE");
    const long atom = static_cast<long>(XInternAtom(display, state, False));
    return std::find(states.begin(), states.end(), atom) != states.end();
}

bool someWindowCovers(Display* display, const ScreenArea& area) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        found = attributes.x == area.x && attributes.y == area.y && attributes.width == area.width &&
                attributes.height == area.height;
    }
    if (children != nullptr) XFree(children);
    return found;
}

bool boxShowsOnScreen(Display* display, const MessageBox& box) {
    const ScreenArea area = areaOnScreen(display, box.window);
    if (somethingLiesOver(display, box.window, area)) return false;
    const Image shown = shotOfArea(display, area);
    if (shown.pixels.empty()) return false;
    const auto white = std::count(shown.pixels.begin(), shown.pixels.end(), kBoxWhite);
    return 2 * static_cast<size_t>(white) >= shown.pixels.size();
}

}  // namespace e2e
