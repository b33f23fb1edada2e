#include "desktop.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "window_manager.h"
#include "window_properties.h"

namespace e2e {
namespace {

// The pause between the two shots settledFrame compares, so no frame counts as settled in less
// time than this.
constexpr double kStillSpanSeconds = 0.5;
constexpr int kDoubleScale = 2;
// A pager's request, in _NET_CLOSE_WINDOW's source field: the desktop's own.
constexpr long kSourcePager = 2;

}  // namespace

::testing::AssertionResult inSharpBlocks(const Image& shot, int scale, bool rowsToo) {
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const int left = x - x % scale;
            const int top = rowsToo ? y - y % scale : y;
            if (shot.at(x, y) != shot.at(left, top))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") differs from its block's first, (" << left << "," << top
                       << ")";
        }
    return ::testing::AssertionSuccess();
}

GameProcess::Options withArguments(const std::string& arguments, Sound sound) {
    return {.extraEnvironment = {}, .commandPrefix = {"sh", "-c", "exec \"$0\" \"$@\" " + arguments}, .sound = sound};
}

ReadyGame startUntilReady(const std::string& program, XServer* server, const std::string& arguments,
                          const std::string& title, double timeoutSeconds) {
    return startUntilReady(program, server, withArguments(arguments), title, timeoutSeconds);
}

void mergeResources(const std::string& display, const std::string& resources) {
    // The text is printf's format inside single quotes, so it must hold no percent sign or single
    // quote of its own. A \n in it starts another resource.
    const std::string command = "printf '" + resources + "\\n' | DISPLAY=" + display + " xrdb -merge";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

Image settledFrame(Display* display, Window window, double timeoutSeconds, int widthPx, int heightPx, int xPx) {
    Image previous = screenshot(display, window, widthPx, heightPx, xPx);
    const auto start = Clock::now();
    while (secondsSince(start) < timeoutSeconds) {
        sleepSeconds(kStillSpanSeconds);
        Image shot = screenshot(display, window, widthPx, heightPx, xPx);
        if (shot == previous) return shot;
        previous = std::move(shot);
    }
    fail("the game's frame never stood still");
}

Image comparableFrame(Display* display, Window window, bool standsStill, double timeoutSeconds, int widthPx,
                      int heightPx, int xPx) {
    if (!standsStill) return screenshot(display, window, widthPx, heightPx, xPx);
    return settledFrame(display, window, timeoutSeconds, widthPx, heightPx, xPx);
}

::testing::AssertionResult twiceTheFrameInSharpBlocks(Display* display, Window window, bool standsStill,
                                                      double timeoutSeconds) {
    const ScreenArea area = areaOnScreen(display, window);
    if (area.width != kDoubleScale * kFrameWidthPx || area.height != kDoubleScale * kFrameHeightPx)
        return ::testing::AssertionFailure() << "the window is " << area.width << "x" << area.height;
    return inSharpBlocks(comparableFrame(display, window, standsStill, timeoutSeconds, area.width, area.height),
                         kDoubleScale, standsStill);
}

KeptResources::KeptResources(Display* display) : display_(display) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts units of 32 bits, and this one is large enough to read the whole value in
    // one call.
    const bool read = XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, LONG_MAX / 4,
                                         False, XA_STRING, &type, &format, &count, &after, &data) == Success;
    // A root without the property also gives Success, but with type None. resources_ then stays
    // unset, which tells the destructor to delete the property rather than write an empty one.
    if (read && data != nullptr && type == XA_STRING) resources_ = std::string(reinterpret_cast<char*>(data), count);
    if (data != nullptr) XFree(data);
}

KeptResources::~KeptResources() {
    const Window root = DefaultRootWindow(display_);
    if (resources_) {
        const std::vector<unsigned char> bytes(resources_->begin(), resources_->end());
        XChangeProperty(display_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace, bytes.data(),
                        static_cast<int>(bytes.size()));
    } else {
        XDeleteProperty(display_, root, XA_RESOURCE_MANAGER);
    }
    // Waits until the server has handled the change, so that a program started next reads the
    // restored resources.
    XSync(display_, False);
}

void closeAsTheDesktopDoes(Display* display, Window window) {
    const std::vector<long> supported =
        readPropertyLongs(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
    const long closeWindow = static_cast<long>(XInternAtom(display, "_NET_CLOSE_WINDOW", False));
    if (std::find(supported.begin(), supported.end(), closeWindow) == supported.end()) {
        pressCloseButton(display, window);
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = static_cast<Atom>(closeWindow);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = kSourcePager;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}

bool someWindowFillsTheScreen(Display* display) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // These are the root's direct children, so under a window manager that reparents it is the
    // frame whose size counts, not the game's window inside it.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, children[i], &attributes);
        found = attributes.map_state == IsViewable && attributes.width == kScreenWidthPx &&
                attributes.height == kScreenHeightPx;
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace e2e
