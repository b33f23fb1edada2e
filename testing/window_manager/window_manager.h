#pragma once
// A real window manager (openbox) on a harness X server: it reparents the
// games' windows into frames with title bars, keeps the work area and obeys
// fullscreen requests, as a desktop does.

#include <sys/types.h>

#include <functional>
#include <ostream>
#include <string>

#include "x_session.h"

namespace e2e {

// When the constructor returns: once openbox runs its main loop (it runs its
// --startup command just before), or as soon as it names its check window on
// the root, which it does at the very start of its start-up, as a desktop
// that starts programs alongside its window manager may.
enum class WindowManagerReady { MainLoop, CheckWindow };

// openbox on the server's display, managing windows from the moment the
// constructor returns until the destructor ends it (by its pid). Its theme is
// Debian's default without the frame's one-pixel border, so that a window as
// wide as the screen (a 2x window on the harness's 1280-pixel screen) lies
// wholly on it; the title bar and its buttons are the default ones. An openbox
// that ends or is not ready within its wait throws.
class WindowManager {
public:
    explicit WindowManager(const XServer& server, WindowManagerReady readiness = WindowManagerReady::MainLoop);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    pid_t pid() const { return pid_; }

private:
    bool isReady(const XServer& server, WindowManagerReady readiness) const;
    void end();

    std::string configDirectory_;
    pid_t pid_ = -1;
};

// Whether a window manager runs: it says so through a check window named on
// the root (_NET_SUPPORTING_WM_CHECK).
bool checkWindowNamed(Display* display);

// A fresh directory for a window manager's configuration, named NAME-XXXXXX
// under TMPDIR when that is set (so that a test can see it removed), else
// under /tmp. One that cannot be made throws.
std::string freshDirectory(const std::string& name);

// Starts a window manager on the server's display (exec runs in the child,
// DISPLAY set, and execs it) and returns its pid once it names its check
// window. One that has not within its wait is killed, and the call throws.
pid_t startWindowManager(const XServer& server, const std::string& name, const std::function<void()>& exec);

// A rectangle in root coordinates.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenArea& other) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ScreenArea& area) {
    return out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

// Where a window's inside lies on the screen.
ScreenArea areaOnScreen(Display* display, Window window);
// The whole of the screen's root window.
ScreenArea wholeScreen(Display* display);
// The area the window manager leaves to windows (_NET_WORKAREA).
ScreenArea workArea(Display* display);
// The close button on the title bar of the frame around a managed window.
ScreenArea closeButtonOf(Display* display, Window window);
// The window's icon at the other end of that title bar.
ScreenArea titleBarIconOf(Display* display, Window window);
// What the screen shows in an area; empty when it cannot be read.
Image shotOfArea(Display* display, const ScreenArea& area);

}  // namespace e2e
