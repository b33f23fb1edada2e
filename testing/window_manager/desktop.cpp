#include "desktop.h"

#include <cstdlib>
#include <utility>

namespace e2e {
namespace {

constexpr double kStillSpanSeconds = 0.5;

}  // namespace

GameProcess::Options withArguments(const std::string& arguments, Sound sound) {
    return {.extraEnvironment = {}, .commandPrefix = {"sh", "-c", "exec \"$0\" " + arguments}, .sound = sound};
}

ReadyGame startUntilReady(const std::string& program, XServer* server, const std::string& arguments,
                          const std::string& title, double timeoutSeconds) {
    return startUntilReady(program, server, withArguments(arguments), title, timeoutSeconds);
}

void mergeResources(const std::string& display, const std::string& resources) {
    const std::string command = "printf '" + resources + "\\n' | DISPLAY=" + display + " xrdb -merge";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

Image settledFrame(Display* display, Window window, double timeoutSeconds) {
    Image previous = screenshot(display, window);
    const auto start = Clock::now();
    while (secondsSince(start) < timeoutSeconds) {
        sleepSeconds(kStillSpanSeconds);
        Image shot = screenshot(display, window);
        if (shot == previous) return shot;
        previous = std::move(shot);
    }
    fail("the game's frame never stood still");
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
