#pragma once
// An Xvfb of our own, started with the test and ended with it.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace e2e {

// The size of every harness X server's screen: large enough that a box
// centred on it does not cover the game window, and that a game's window at
// scale 2 fits on it.
constexpr int kScreenWidthPx = 1280;
constexpr int kScreenHeightPx = 1024;

// The X server of a desktop that runs already, which the harness only
// connects to (through the DISPLAY and XAUTHORITY it is given) and never ends.
struct RunningDesktop {
    std::string display;
};

// An Xvfb of our own on a display number that it picks itself.
class XServer {
public:
    XServer();
    // A server whose one screen has this size ("WIDTHxHEIGHTxDEPTH").
    explicit XServer(const std::string& screenSize);
    // A connection to the desktop's server; crash() is not for it.
    explicit XServer(const RunningDesktop& desktop);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }
    Display* connection() const { return connection_; }

    // Closes our own connection, so that the server's clients are the
    // programs' alone; connection() is null from then on.
    void disconnect();

    // Ends the server at once, as a crash would (SIGKILL), after closing our
    // own connection to it; connection() is null from then on.
    void crash();

private:
    pid_t pid_ = -1;
    std::string display_;
    Display* connection_ = nullptr;
};

}  // namespace e2e
