#include "fullscreen_checks.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "window_properties.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBoxWhite = 0xffffff;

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

bool showsABox(const Image& inside) {
    if (inside.pixels.empty()) return false;
    const auto white = std::count(inside.pixels.begin(), inside.pixels.end(), kBoxWhite);
    return 2 * static_cast<size_t>(white) >= inside.pixels.size();
}

bool boxShowsOnScreen(Display* display, const MessageBox& box) {
    return showsABox(shotOfArea(display, areaOnScreen(display, box.window)));
}

bool stackedAbove(Display* display, Window upper, Window lower) {
    const Window rootWindow = DefaultRootWindow(display);
    const auto topLevel = [&](Window window) {
        for (;;) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display, window, &root, &parent, &children, &count)) return Window{0};
            if (children != nullptr) XFree(children);
            if (parent == rootWindow || parent == 0) return window;
            window = parent;
        }
    };
    const Window upperTop = topLevel(upper);
    const Window lowerTop = topLevel(lower);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, rootWindow, &root, &parent, &children, &count)) return false;
    // The root's children come bottom first.
    const std::vector<Window> stack(children, children + count);
    if (children != nullptr) XFree(children);
    const auto upperAt = std::find(stack.begin(), stack.end(), upperTop);
    const auto lowerAt = std::find(stack.begin(), stack.end(), lowerTop);
    return upperAt != stack.end() && lowerAt != stack.end() && upperAt > lowerAt;
}

}  // namespace e2e
