#pragma once
// The X server's monitors and the window manager's fullscreen, as the
// presentation's outside calls (screen_services.h): the programs' alone, since
// they need Xlib and RandR. Each call opens a connection of its own, so that
// none of them takes Allegro's lock.

#include "screen_services.h"

// The RandR 1.5 monitors (none when the server has no RandR 1.5), the work
// area of the current desktop, the game's window where it lies, and whether
// a window manager that lists _NET_WM_STATE_FULLSCREEN in _NET_SUPPORTED is
// running.
DesktopView viewDesktop();

// Moves the game's managed window onto the monitor and asks the window
// manager to make it fullscreen (the EWMH _NET_WM_STATE request); or asks it
// to end the fullscreen.
void askWindowManagerFullscreen(bool fullscreen, const ScreenRect& monitor);

// Waits a bounded time for the window manager to list _NET_WM_STATE_FULLSCREEN
// in the game's window's _NET_WM_STATE; whether it did.
bool awaitManagedFullscreen();

// Moves the game's managed window so that its inside lies at the area's
// corner, the window manager's frame around it.
void placeGameWindow(const ScreenRect& inside);

// Lays Allegro's own fullscreen window, as large as the root, over the monitor
// alone, the pointer in its middle.
void coverMonitor(const ScreenRect& monitor);
