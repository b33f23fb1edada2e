#pragma once
// A window moved as the player moves it. Most desktops move a window where a
// client asks them to (XMoveWindow); one that ignores such a request, or
// answers it with a place of its own (sway centres a floating window on each),
// is asked by its own means, a command the script names.

#include <X11/Xlib.h>

namespace e2e {

// The environment variable that names the desktop's own move: unset, an
// XMoveWindow; else a command to which the window's id and the frame's new
// corner are added as three arguments (sway: `swaymsg "[id=$1] move position
// $2 $3"`).
constexpr const char* kWindowMoveVariable = "DESKTOP_WINDOW_MOVE";

// Asks the desktop to put the window's frame (the window itself where it has
// none) at that corner of the screen. A move command that fails fails the
// check.
void moveAsThePlayerDoes(Display* display, Window window, int x, int y);

}  // namespace e2e
