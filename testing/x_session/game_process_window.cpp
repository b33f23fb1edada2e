#include "game_process.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "screenshots.h"
#include "waiting.h"
#include "window_owner.h"
#include "window_search.h"
#include "xtest_input.h"

// The game's window: found by its title, and ready once it shows a frame the
// game drew.
namespace e2e {
namespace {

std::string windowName(Display* display, Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name != nullptr) result = name;
    if (name != nullptr) XFree(name);
    return result;
}

// The game's own window carries its title; a box laid over it may too (Wine
// titles a Windows message box by its owner), but is transient for it.
bool isTitled(Display* display, Window window, const std::string& title) {
    Window owner = 0;
    return windowName(display, window) == title && !XGetTransientForHint(display, window, &owner);
}

// The window that shows the game: its titled window or, where Allegro's own
// fullscreen has unmapped that one, the untitled window Allegro lays over the
// screen instead, a viewable top-level window of the same X client.
Window windowShowingGame(Display* display, const std::string& title) {
    const auto titledWindow = [&](Window w) { return isTitled(display, w, title); };
    const Window titled = findWindow(display, DefaultRootWindow(display), titledWindow, false);
    if (titled == 0 || isViewable(display, titled)) return titled;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window shown = 0;
    for (unsigned i = 0; i < count && shown == 0; ++i)
        if (sameClient(display, children[i], titled) && isViewable(display, children[i])) shown = children[i];
    if (children != nullptr) XFree(children);
    return shown;
}

// The part of the window that lies on the screen, which is all XGetImage
// can read: a window larger than a small screen shows only that much, and one
// that a tiling desktop places past the screen's top or left edge (i3 hides a
// tile's edge borders there) shows less than its top left corner.
std::optional<Image> shotOfItsPartOnScreen(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const int leftPx = std::max(-x, 0);
    const int topPx = std::max(-y, 0);
    const int widthPx = std::min(attributes.width, DisplayWidth(display, DefaultScreen(display)) - x) - leftPx;
    const int heightPx = std::min(attributes.height, DisplayHeight(display, DefaultScreen(display)) - y) - topPx;
    if (widthPx <= 0 || heightPx <= 0) return std::nullopt;
    return screenshotIfShown(display, window, widthPx, heightPx, leftPx, topPx);
}

bool hasFocus(Display* display, Window window) {
    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focused, &revertTo);
    return focused == window;
}

// Anything but black, anywhere in the window (a fullscreen's frame may lie
// far from its corner): the graphics mode opens the window black, and every
// game's first frame has colour or text on it.
bool showsADrawnFrame(const Image& shot) {
    for (std::uint32_t pixel : shot.pixels)
        if (pixel != 0) return true;
    return false;
}

}  // namespace

Window GameProcess::windowShownNow(const std::string& title) const {
    Display* display = server_->connection();
    return findWindow(display, DefaultRootWindow(display), [&](Window w) { return isTitled(display, w, title); });
}

Window GameProcess::waitForWindow(const std::string& title, double timeoutSeconds) {
    auto start = Clock::now();
    do {
        if (const Window window = windowShownNow(title); window != 0) return window;
        sleepSeconds(kPollIntervalSeconds);
    } while (secondsSince(start) < timeoutSeconds);
    fail("no window titled \"" + title + "\" appeared; output: " + output());
}

// Looked at afresh at each poll: while the game switches screens, its window
// may go, come back smaller, or be another one.
Window GameProcess::waitUntilReady(const std::string& title, double timeoutSeconds) {
    Display* display = server_->connection();
    Window window = 0;
    bool focused = false;
    auto ready = [&] {
        window = windowShowingGame(display, title);
        focused = window != 0 && hasFocus(display, window);
        if (window == 0) return false;
        if (!focused) {
            focus(display, window);
            return false;
        }
        const std::optional<Image> shot = shotOfItsPartOnScreen(display, window);
        return shot && showsADrawnFrame(*shot);
    };
    if (waitUntil(ready, timeoutSeconds)) return window;
    const std::string what = window == 0 ? "no window titled \"" + title + "\" appeared"
                             : !focused  ? "the window titled \"" + title + "\" did not take the focus"
                                         : "the window titled \"" + title + "\" showed no frame the game drew";
    fail(what + "; output: " + output());
}

}  // namespace e2e
