/*
 * Turns a test's wishes into input events on the X server. Keys go to whichever window has the
 * focus, so focus comes before them; pointer positions are translated from window to screen first.
 * Each step ends in XSync, so the server has handled it before the next pause or step begins. The
 * close request is the exception to XTest: it is a message sent straight to the window.
 */
#include "xtest_input.h"

#include <X11/extensions/XTest.h>

#include <utility>

#include "waiting.h"

namespace e2e {

void focus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

void keyDown(Display* display, unsigned long keysym) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, CurrentTime);
    XSync(display, False);
}

void keyUp(Display* display, unsigned long keysym) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), False, CurrentTime);
    XSync(display, False);
}

void holdKey(Display* display, unsigned long keysym, double seconds) {
    keyDown(display, keysym);
    sleepSeconds(seconds);
    keyUp(display, keysym);
}

// One draw per key and then one for the pause, even when no key was chosen, so an equally seeded
// player repeats the same input for the same list.
void holdRandomKeys(Display* display, std::mt19937& player, const std::vector<unsigned long>& keysyms,
                    double maxHoldSeconds) {
    constexpr double kShortestHoldSeconds = 0.05;
    const unsigned holdSpreadMs = static_cast<unsigned>(maxHoldSeconds * 1000);
    std::vector<unsigned long> held;
    for (unsigned long keysym : keysyms)
        if (player() % 2 == 0) held.push_back(keysym);
    for (unsigned long keysym : held) keyDown(display, keysym);
    // With maxHoldSeconds 0.5 the spread is 500, so the pause runs from 0.05 to 0.549 seconds.
    sleepSeconds(kShortestHoldSeconds + (player() % holdSpreadMs) / 1000.0);
    for (unsigned long keysym : held) keyUp(display, keysym);
}

void movePointer(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child;
    // For a borderless window at 100,50 on the screen, the point 30,40 becomes 130,90.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
}

void click(Display* display, Window window, int x, int y, double holdSeconds) {
    movePointer(display, window, x, y);
    // Gives the program time to take in the move before the button goes down.
    sleepSeconds(0.05);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XSync(display, False);
    sleepSeconds(holdSeconds);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
}

void handPointerToGame(Display* display, Window window, double timeoutSeconds) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const int centreX = attributes.width / 2;
    const int centreY = attributes.height / 2;
    auto pointer = [&] {
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned buttons = 0;
        XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons);
        return std::pair{x, y};
    };
    const auto [x, y] = pointer();
    // Coordinates count from the window's corner: at width 640, 639 is still inside and 640 is
    // not.
    if (x < 0 || y < 0 || x >= attributes.width || y >= attributes.height) {
        movePointer(display, window, centreX, centreY);
        return;
    }
    // Integer halves, matched exactly: a 640x480 window waits for 320,240.
    if (!waitUntil([&] { return pointer() == std::pair{centreX, centreY}; }, timeoutSeconds))
        fail("Allegro did not take the pointer to the centre of its screen");
}

void pressCloseButton(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

}  // namespace e2e
