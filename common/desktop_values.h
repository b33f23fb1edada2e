#pragma once
// The desktop's values as they come in from the X server, checked: a value
// that makes no sense is treated as absent, as if the window manager had not
// set it, so that the rest of the code sees only values that do. Pure, so
// that a table tests every broken value without a display.

#include <optional>
#include <vector>

#include "monitor_choice.h"

// What the X server hands back for a window property: its type and format
// (0 when the window lacks it), its values (a long each, as Xlib hands
// 32-bit ones) and how many bytes were left unread.
struct PropertyReply {
    unsigned long type = 0;
    int format = 0;
    std::vector<long> values;
    unsigned long bytesLeft = 0;
};

// The reply's 32-bit values, each as the unsigned value it is where a long is
// wider (Xlib widens them with their sign), so that only a 32-bit long holds
// a negative one; empty unless the reply is of that type, of format 32 and
// whole.
std::vector<long> checkedLongs(const PropertyReply& reply, unsigned long type);

// The current desktop's work area from _NET_WORKAREA (x, y, width and height
// for each desktop) and _NET_CURRENT_DESKTOP (none: the first): nothing where
// the list is not whole areas, the desktop has none, or the area does not lie
// on the root with a size.
std::optional<ScreenRect> currentWorkArea(const std::vector<long>& areas, const std::vector<long>& currentDesktop,
                                          const ScreenRect& root);
