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

bool boxShowsOnScreen(Display* display, const MessageBox& box) {
    const Image shown = shotOfArea(display, areaOnScreen(display, box.window));
    if (shown.pixels.empty()) return false;
    const auto white = std::count(shown.pixels.begin(), shown.pixels.end(), kBoxWhite);
    return 2 * static_cast<size_t>(white) >= shown.pixels.size();
}

}  // namespace e2e
