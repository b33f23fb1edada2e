#include "window_owner.h"

// Alone in this file: Xlib's internals, where the resource mask is, define
// macros (min, max) that break the C++ library's headers.
#include <X11/Xlibint.h>

namespace e2e {

bool sameClient(Display* display, Window a, Window b) {
    const XID clientBits = ~display->resource_mask;
    return (a & clientBits) == (b & clientBits);
}

}  // namespace e2e
