#include "windows_message_box.h"

#include <X11/Xutil.h>

#include <functional>

#include "window_properties.h"

namespace e2e {
namespace {

constexpr const char* kTraceMark = "trace:msgbox:MSGBOX_OnInit L\"";

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool isBoxOf(Display* display, Window window, pid_t pid) {
    Window owner = 0;
    return XGetTransientForHint(display, window, &owner) && readWindowPid(display, window) == pid &&
           isViewable(display, window);
}

Window findBox(Display* display, Window parent, pid_t pid) {
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
        found = isBoxOf(display, children[i], pid) ? children[i] : findBox(display, children[i], pid);
    if (children != nullptr) XFree(children);
    return found;
}

// Wine's trace writes the text as a C string: the escapes back to their characters.
std::string unescaped(const std::string& quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            text += quoted[i];
            continue;
        }
        const char escaped = quoted[++i];
        text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

}  // namespace

Window windowsMessageBoxOf(Display* display, pid_t pid) { return findBox(display, DefaultRootWindow(display), pid); }

std::optional<std::string> lastWindowsBoxText(const std::string& output) {
    const std::size_t mark = output.rfind(kTraceMark);
    if (mark == std::string::npos) return std::nullopt;
    const std::size_t start = mark + std::string(kTraceMark).size();
    const std::size_t end = output.find("\"\n", start);
    if (end == std::string::npos) return std::nullopt;
    return unescaped(output.substr(start, end - start));
}

}  // namespace e2e
