#pragma once
// The game's window on the Windows desktop, as the presentation's outside
// calls (screen_services.h): its monitors and their work areas, its DPI,
// fullscreen as a borderless window over one monitor, the title, icon and
// close button. The programs' alone; box_above_game.h's box is Windows' own
// message box here, owned by the game's window so that it stays above it.

#include <optional>
#include <string>

#include "screen_services.h"

// After allegro_init, before the first screen opens: the window may grow as
// large as a monitor with its frame, and the end of the session ends the
// game at once.
void handleWindowMessages();

// The monitors, the work area of the window's monitor and the window's
// inside. The desktop always takes the game's borderless fullscreen.
DesktopView viewWindowsDesktop();

// The effective DPI of the window's monitor, as the presentation's scale
// reads a desktop's dots per inch.
std::optional<std::string> windowMonitorDpi();

// Into fullscreen: the window loses its frame and covers the monitor, on top.
// Out of it: nothing to undo here, since Allegro's next windowed mode gives
// the window its frame back.
void makeWindowFullscreen(bool fullscreen, const ScreenRect& monitor);

// The borderless window is fullscreen as soon as it is placed.
bool windowFullscreenConfirmed();

// Moves the window so that its inside lies at the area's corner.
void placeWindowInside(const ScreenRect& inside);

// The window without its frame over the monitor, as makeWindowFullscreen.
void coverMonitorWithWindow(const ScreenRect& monitor);

// Titles the window, gives it the program's icons at their sizes and makes
// its close button end the game.
void watchWindowsWindow(const char* title);
