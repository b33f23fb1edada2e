#include "window_property.h"

#include <algorithm>
#include <mutex>

#include "desktop_values.h"

namespace {

// Xlib has one error handler for every connection and thread.
std::mutex ignoredLock;
std::vector<Display*> ignoredDisplays;
XErrorHandler handlerBefore = nullptr;

int ignoreOrPassOn(Display* display, XErrorEvent* error) {
    XErrorHandler passOn = nullptr;
    {
        const std::lock_guard<std::mutex> lock(ignoredLock);
        if (std::find(ignoredDisplays.begin(), ignoredDisplays.end(), display) != ignoredDisplays.end()) return 0;
        passOn = handlerBefore;
    }
    return passOn != nullptr ? passOn(display, error) : 0;
}

}  // namespace

std::vector<long> readPropertyLongs(Display* display, Window window, const char* name, Atom type, long mostValues) {
    PropertyReply reply;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, mostValues, False, type, &reply.type,
                           &reply.format, &count, &reply.bytesLeft, &data) != Success)
        return {};
    if (data != nullptr && reply.format == 32) {
        const long* longs = reinterpret_cast<const long*>(data);
        reply.values.assign(longs, longs + count);
    }
    if (data != nullptr) XFree(data);
    return checkedLongs(reply, type);
}

IgnoredXErrors::IgnoredXErrors(Display* display) : display_(display) {
    const std::lock_guard<std::mutex> lock(ignoredLock);
    if (ignoredDisplays.empty()) handlerBefore = XSetErrorHandler(ignoreOrPassOn);
    ignoredDisplays.push_back(display_);
}

IgnoredXErrors::~IgnoredXErrors() {
    const std::lock_guard<std::mutex> lock(ignoredLock);
    ignoredDisplays.erase(std::find(ignoredDisplays.begin(), ignoredDisplays.end(), display_));
    if (ignoredDisplays.empty()) XSetErrorHandler(handlerBefore);
}
