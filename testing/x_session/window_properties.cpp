#include "window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

// Far more than any icon set: _NET_WM_ICON is read whole in one request.
constexpr long kMostIconValues = 1 << 22;

}  // namespace

void writeProperty(Display* display, Window window, const char* property, Atom type, int format,
                   const std::vector<long>& values) {
    const std::vector<unsigned char> bytes(values.begin(), values.end());
    const unsigned char* data = format == 8 ? bytes.data() : reinterpret_cast<const unsigned char*>(values.data());
    XChangeProperty(display, window, XInternAtom(display, property, False), type, format, PropModeReplace, data,
                    static_cast<int>(values.size()));
    XSync(display, False);
}

WindowClass readWindowClass(Display* display, Window window) {
    XClassHint hint{};
    WindowClass read;
    if (XGetClassHint(display, window, &hint) == 0) return read;
    read = {hint.res_name != nullptr ? hint.res_name : "", hint.res_class != nullptr ? hint.res_class : ""};
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    return read;
}

std::optional<long> readWindowPid(Display* display, Window window) {
    std::vector<long> values = readPropertyLongs(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (values.size() != 1) return std::nullopt;
    return values[0];
}

std::string readClientMachine(Display* display, Window window) {
    XTextProperty text{};
    if (XGetWMClientMachine(display, window, &text) == 0) return "";
    std::string machine(reinterpret_cast<const char*>(text.value), text.nitems);
    XFree(text.value);
    return machine;
}

std::vector<Image> readWindowIcons(Display* display, Window window) {
    std::vector<long> values = readPropertyLongs(display, window, "_NET_WM_ICON", XA_CARDINAL, kMostIconValues);
    std::vector<Image> icons;
    // Each icon: its width, its height, then its pixels; a short one ends the list.
    for (size_t at = 0; at + 2 <= values.size();) {
        Image icon;
        icon.width = static_cast<int>(values[at]);
        icon.height = static_cast<int>(values[at + 1]);
        at += 2;
        size_t pixels = static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height);
        if (values.size() - at < pixels) break;
        for (size_t i = 0; i < pixels; ++i) icon.pixels.push_back(static_cast<std::uint32_t>(values[at + i]));
        at += pixels;
        icons.push_back(icon);
    }
    return icons;
}

}  // namespace e2e
