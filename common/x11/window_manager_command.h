#pragma once
// A command to a window manager that takes i3's IPC commands (i3, sway) on
// the socket its session names (I3SOCK, SWAYSOCK), for what it does not do on
// a client's request: sway answers each move of a floating X window with a
// place of its own. The programs' alone, with desktop_screens.

#include <X11/Xlib.h>

// Whether the session names a socket that takes such commands.
bool windowManagerTakesCommands();

// Moves the window's frame by so many pixels right and down (left and up
// where negative). Whether the window manager ran the command: false where
// no session names such a socket, or it did not answer in a bounded time.
bool moveWindowByWindowManagerCommand(Window window, int rightPx, int downPx);
