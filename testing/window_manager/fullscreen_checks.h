#pragma once
// What a test reads of a game gone fullscreen, as a desktop sees it: the
// monitors it may cover, the window manager's lists and states, and whether
// a message box over it can be seen.

#include <string>

#include "window_manager.h"
#include "x_session.h"

namespace e2e {

// A screen of two 1920x1080 monitors side by side, the left one first (the
// one a game starts fullscreen on).
constexpr const char* kTwoMonitorsScreenSize = "3840x1080x24";
constexpr ScreenArea kLeftMonitor{0, 0, 1920, 1080};
constexpr ScreenArea kRightMonitor{1920, 0, 1920, 1080};

// Makes the server's one screen the two monitors above (xrandr --setmonitor).
void splitIntoTwoMonitors(const XServer& server);

// Whether the window manager lists the window in _NET_CLIENT_LIST.
bool inClientList(Display* display, Window window);

// Whether the window's _NET_WM_STATE holds that state (an atom's name).
bool hasWindowState(Display* display, Window window, const char* state);

// Where two areas of the screen overlap; empty where they do not.
ScreenArea overlapOf(const ScreenArea& a, const ScreenArea& b);

// Whether a window that is on the screen covers exactly this area: a top-level
// window (the window manager's frame, an override-redirect window) or the
// inside of a managed one.
bool someWindowCovers(Display* display, const ScreenArea& area);

// Whether a picture of a box's inside shows the box: at least half of it in
// a box's face (xmessage's white, Wine's light grey), where a game's picture
// over it would leave none.
bool showsABox(const Image& inside);
// Whether the screen shows the box: nothing lies over it (nothingLiesOver),
// and its inside shows it (showsABox).
bool boxShowsOnScreen(Display* display, const MessageBox& box);

// Whether no shown window lies over any part of the window: none stacked
// above its top-level window (its frame, on a desktop that frames it)
// overlaps it. Without a compositor, the stacking order is what the screen
// shows; under Xwayland, it is what the desktop keeps of its own.
bool nothingLiesOver(Display* display, Window window);

}  // namespace e2e
