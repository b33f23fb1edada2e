#include "window_search.h"

namespace e2e {

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window findWindow(Display* display, Window parent, const std::function<bool(Window)>& matches, bool viewableOnly) {
    Window root, parentOut, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        if (matches(children[i]) && (!viewableOnly || isViewable(display, children[i])))
            found = children[i];
        else
            found = findWindow(display, children[i], matches, viewableOnly);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace e2e
