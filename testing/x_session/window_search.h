#pragma once
// The search of the X server's window tree that the harness's looks for a
// game's windows and boxes share.

#include <X11/Xlib.h>

#include <functional>

namespace e2e {

bool isViewable(Display* display, Window window);

// Depth-first search of the window tree under the parent for a window that
// matches, viewable unless the caller takes any; 0 when none does.
Window findWindow(Display* display, Window parent, const std::function<bool(Window)>& matches,
                  bool viewableOnly = true);

}  // namespace e2e
