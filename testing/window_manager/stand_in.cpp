#include "stand_in.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "child_process.h"
#include "window_manager.h"
#include "window_properties.h"

namespace e2e {

StandInWindowManager::StandInWindowManager(const XServer& server, HeldMaps maps) {
    const char* mode = maps == HeldMaps::Forever                    ? "--never-map"
                       : maps == HeldMaps::NoneAndFullscreenRefused ? "--refuse-fullscreen"
                       : maps == HeldMaps::NoneAndShortFrameExtents ? "--short-frame-extents"
                                                                    : "--map-on-frame-extents";
    pid_ = startWindowManager(server, "the stand-in window manager", [&] {
        const std::string& display = server.display();
        unsetenv("DISPLAY");
        execl(STAND_IN_WINDOW_MANAGER, STAND_IN_WINDOW_MANAGER, mode, display.c_str(), static_cast<char*>(nullptr));
    });
}

StandInWindowManager::~StandInWindowManager() { killAndReap(pid_, SIGTERM); }

bool holdsAMap(Display* display) {
    return !readPropertyLongs(display, DefaultRootWindow(display), "_STAND_IN_HELD_MAPS", XA_WINDOW).empty();
}

}  // namespace e2e
