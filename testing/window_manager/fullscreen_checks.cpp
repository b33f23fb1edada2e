#include "fullscreen_checks.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "window_properties.h"

namespace e2e {
namespace {

// A box's face: xmessage's white, or the light grey of Wine's Windows boxes.
constexpr std::uint32_t kBoxFaces[] = {0xffffff, 0xf5f5f5};

// The window's parent and children, the children from the bottom of the
// stack to its top; none when the window is gone.
struct Family {
    Window parent = 0;
    std::vector<Window> children;
};

Family familyOf(Display* display, Window window) {
    Window root = 0;
    Family family;
    Window* children = nullptr;
    unsigned count = 0;
    // The empty family has parent 0, which ends the walk in topLevelOf.
    if (!XQueryTree(display, window, &root, &family.parent, &children, &count)) return {};
    family.children.assign(children, children + count);
    if (children != nullptr) XFree(children);
    return family;
}

// The child of the root that holds the window: its frame, when a window
// manager reparented it.
Window topLevelOf(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    // For a game inside a frame inside the root, this steps to the frame and stops there. A window
    // already gone has parent 0 and comes back unchanged.
    for (Window parent = familyOf(display, window).parent; parent != root && parent != 0;
         parent = familyOf(display, window).parent)
        window = parent;
    return window;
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
    const std::vector<long> clients =
        readPropertyLongs(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW);
    return std::find(clients.begin(), clients.end(), static_cast<long>(window)) != clients.end();
}

bool hasWindowState(Display* display, Window window, const char* state) {
    const std::vector<long> states = readPropertyLongs(display, window, "_NET_WM_STATE", XA_ATOM);
    const long atom = static_cast<long>(XInternAtom(display, state, False));
    return std::find(states.begin(), states.end(), atom) != states.end();
}

ScreenArea overlapOf(const ScreenArea& a, const ScreenArea& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Areas that only touch do not overlap: for the two monitors, left and right are both 1920.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool someWindowCovers(Display* display, const ScreenArea& area) {
    for (const Window child : familyOf(display, DefaultRootWindow(display)).children) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, child, &attributes) || attributes.map_state != IsViewable) continue;
        if (attributes.x == area.x && attributes.y == area.y && attributes.width == area.width &&
            attributes.height == area.height)
            return true;
    }
    return false;
}

bool showsABox(const Image& inside) {
    if (inside.pixels.empty()) return false;
    const auto face = std::count_if(inside.pixels.begin(), inside.pixels.end(), [](std::uint32_t pixel) {
        return std::find(std::begin(kBoxFaces), std::end(kBoxFaces), pixel) != std::end(kBoxFaces);
    });
    return 2 * static_cast<size_t>(face) >= inside.pixels.size();
}

bool boxShowsOnScreen(Display* display, const MessageBox& box) {
    return nothingLiesOver(display, box.window) && showsABox(shotOfArea(display, areaOnScreen(display, box.window)));
}

bool nothingLiesOver(Display* display, Window window) {
    const ScreenArea area = areaOnScreen(display, window);
    const Window own = topLevelOf(display, window);
    const std::vector<Window> stack = familyOf(display, DefaultRootWindow(display)).children;
    const auto at = std::find(stack.begin(), stack.end(), own);
    // A window missing from the stack is not shown, so the answer is no, although nothing was
    // found above it.
    if (at == stack.end()) return false;
    // The stack runs from bottom to top, so the windows after this one are those above it.
    // InputOnly windows draw nothing and so hide nothing.
    return std::none_of(at + 1, stack.end(), [&](Window upper) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, upper, &attributes) && attributes.map_state == IsViewable &&
               attributes.c_class != InputOnly &&
               overlapOf(area, {attributes.x, attributes.y, attributes.width, attributes.height}).width > 0;
    });
}

}  // namespace e2e
