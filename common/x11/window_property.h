#pragma once
// The one way a window's property of 32-bit values is read, by the games and
// the test harness alike, and the one way an X error that a call expects is
// kept from ending the program.

#include <X11/Xlib.h>

#include <vector>

// Far more than any list a window manager sets on the root or a window.
constexpr long kMostPropertyValues = 1024;

// A property of 32-bit values (CARDINAL, WINDOW, ATOM), each in a long as
// checkedLongs (desktop_values.h) gives it; empty when the window lacks it or it is not such a
// list: of another type, of another format, or longer than mostValues.
std::vector<long> readPropertyLongs(Display* display, Window window, const char* name, Atom type,
                                    long mostValues = kMostPropertyValues);

// While one lives, X errors on its display are ignored (a window gone between
// two requests, a property refused); errors on any other display still reach
// the handler that was set before.
class IgnoredXErrors {
public:
    explicit IgnoredXErrors(Display* display);
    ~IgnoredXErrors();
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

private:
    Display* display_;
};
