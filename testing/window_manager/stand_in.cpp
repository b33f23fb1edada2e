#include "stand_in.h"

#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "child_process.h"
#include "window_manager.h"
#include "window_properties.h"

namespace e2e {
namespace {

constexpr double kStartSeconds = 10.0;

}  // namespace

StandInWindowManager::StandInWindowManager(const XServer& server, HeldMaps maps) {
    pid_ = fork();
    if (pid_ == 0) {
        endWithParent();
        setenv("DISPLAY", server.display().c_str(), 1);
        const char* mode = maps == HeldMaps::Forever                    ? "--never-map"
                           : maps == HeldMaps::NoneAndFullscreenRefused ? "--refuse-fullscreen"
                                                                        : "--map-on-frame-extents";
        execl(STAND_IN_WINDOW_MANAGER, STAND_IN_WINDOW_MANAGER, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid_ < 0) throw std::runtime_error("cannot start the stand-in window manager");
    Display* display = server.connection();
    const bool named = waitUntil([&] { return checkWindowNamed(display); }, kStartSeconds);
    if (!named) {
        killAndReap(pid_, SIGKILL);
        throw std::runtime_error("the stand-in window manager did not start on " + server.display());
    }
}

StandInWindowManager::~StandInWindowManager() { killAndReap(pid_, SIGTERM); }

bool holdsAMap(Display* display) {
    return !readCardinals(display, DefaultRootWindow(display), "_STAND_IN_HELD_MAPS").empty();
}

}  // namespace e2e
