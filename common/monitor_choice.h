#pragma once
// Which monitor the game's screen goes to, and where the frame lies on it:
// a fullscreen covers the monitor that holds the window's centre (the primary
// one when there is no window yet), and a window's scale fits the work area of
// its monitor. Pure, so that every arrangement of monitors can be tested
// without a display.

#include <optional>
#include <vector>

#include "screen_layout.h"

// A rectangle in root coordinates.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// What the desktop says of its monitors, gathered at the edge.
struct MonitorSet {
    std::vector<ScreenRect> monitors;  // RandR's monitors; empty when unknown
    int primary = 0;                   // an index into monitors
    ScreenRect root;                   // the whole screen, used when no monitor is known
};

// The monitor that holds the window's centre; with no window, or a centre on
// no monitor, the one the window overlaps most, else the primary one; with
// no monitor known, the whole root.
ScreenRect monitorOf(const MonitorSet& desktop, const std::optional<ScreenRect>& window);

struct FullscreenPlacement {
    ScreenRect screen;    // the fullscreen screen, in root coordinates
    ScreenLayout layout;  // the frame on that screen
};

// A fullscreen on monitorOf(desktop, window): the frame at the largest whole
// scale that fits it, centred on black. A monitor smaller than the frame gets
// a screen of at least the frame's size from its corner, so that the whole
// frame is always drawn.
FullscreenPlacement placeFullscreen(const MonitorSet& desktop, const std::optional<ScreenRect>& window);

// The room a new window has: its monitor (the primary one) less what the
// window manager keeps for panels (_NET_WORKAREA, when it gives one).
ScreenRect windowRoom(const MonitorSet& desktop, const std::optional<ScreenRect>& workArea);
