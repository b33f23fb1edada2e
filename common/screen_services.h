#pragma once
// The presentation's outside calls in one table, with what they hand back:
// the programs fill it with the window's real calls (desktop_presentation.h),
// tests with stand-ins, so that neither side includes the other.

#include <optional>
#include <string>

#include "monitor_choice.h"

using GraphicsModeCall = int (*)(int card, int widthPx, int heightPx, int virtualWidthPx, int virtualHeightPx);

// What the desktop says when the presentation asks: its monitors, the room
// its panels leave, where the game's window lies, and whether its window
// manager makes windows fullscreen (EWMH _NET_WM_STATE_FULLSCREEN).
struct DesktopView {
    MonitorSet monitors;                 // no monitor and an empty root when unknown
    std::optional<ScreenRect> workArea;  // _NET_WORKAREA, when the window manager gives one
    std::optional<ScreenRect> window;    // the game's window's inside, while it is shown
    bool windowManagerFullscreen = false;
};

// The outside calls the presentation makes, so that a start-up table and its
// tests can stand in for them without a window.
struct ScreenServices {
    void (*setColourDepth)(int bitsPerPixel);
    GraphicsModeCall setGraphicsMode;
    void (*watchWindow)(const char* title);         // titles a new screen and watches its close button
    std::optional<std::string> (*desktopXftDpi)();  // the display's Xft.dpi resource, if it has one
    DesktopView (*viewDesktop)();
    // Moves the window onto the monitor and asks the window manager into fullscreen, or out of it.
    void (*askWindowManagerFullscreen)(bool fullscreen, const ScreenRect& monitor);
    // Waits a bounded time for the window manager to list the window as fullscreen; whether it did.
    bool (*awaitManagedFullscreen)();
    void (*placeGameWindow)(const ScreenRect& inside);  // moves the window's inside there
    void (*coverMonitor)(const ScreenRect& monitor);    // lays Allegro's own fullscreen over the monitor
    void (*showMessageBox)(const char* text);           // Allegro's box, seen above the game; returns once answered
};
