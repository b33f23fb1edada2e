#pragma once
// What a window tells the desktop about its program, read as a dock or a
// window manager reads it.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "picture.h"
#include "window_property.h"

namespace e2e {

// WM_CLASS: the instance name and the class; empty when it is not set.
struct WindowClass {
    std::string name;
    std::string className;
    bool operator==(const WindowClass& other) const = default;
};
inline void PrintTo(const WindowClass& windowClass, std::ostream* out) {
    *out << '"' << windowClass.name << "\", \"" << windowClass.className << '"';
}
WindowClass readWindowClass(Display* display, Window window);

// Sets a property as a window manager or a desktop setting would, also one
// of a type, format or length that makes no sense: values are taken as
// bytes at format 8 and as 32-bit values at 32.
void writeProperty(Display* display, Window window, const char* property, Atom type, int format,
                   const std::vector<long>& values);

// _NET_WM_PID, when it is set.
std::optional<long> readWindowPid(Display* display, Window window);

// WM_CLIENT_MACHINE; empty when it is not set.
std::string readClientMachine(Display* display, Window window);

// _NET_WM_ICON: every icon it holds, in its order, pixels as 0xAARRGGBB.
std::vector<Image> readWindowIcons(Display* display, Window window);

}  // namespace e2e
