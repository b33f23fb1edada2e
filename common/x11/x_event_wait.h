#pragma once

// Waiting on a connection of our own for the X server to show a change.

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

// Waits until the condition holds, looking again after each event that
// reaches the connection, for at most the bound.
template <typename Condition>
bool waitOnEvents(Display* display, std::chrono::milliseconds bound, Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (holds()) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
}
