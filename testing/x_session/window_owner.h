#pragma once
// Which X client made a window, as the server tells from its id.

#include <X11/Xlib.h>

namespace e2e {

// Whether the same client made both windows: the ids a server hands a client
// differ only in the bits of its resource mask.
bool sameClient(Display* display, Window a, Window b);

}  // namespace e2e
