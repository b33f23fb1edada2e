#include "desktop.h"

#include <cstdlib>

namespace e2e {

GameProcess::Options withArguments(const std::string& arguments, Sound sound) {
    return {.extraEnvironment = {}, .commandPrefix = {"sh", "-c", "exec \"$0\" " + arguments}, .sound = sound};
}

std::unique_ptr<GameProcess> startWithArguments(const std::string& program, XServer* server,
                                                const std::string& arguments) {
    return std::make_unique<GameProcess>(program, server, withArguments(arguments));
}

void mergeResources(const std::string& display, const std::string& resources) {
    const std::string command = "printf '" + resources + "\\n' | DISPLAY=" + display + " xrdb -merge";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

bool someWindowFillsTheScreen(Display* display) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, children[i], &attributes);
        found = attributes.map_state == IsViewable && attributes.width == kScreenWidthPx &&
                attributes.height == kScreenHeightPx;
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace e2e
