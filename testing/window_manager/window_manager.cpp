#include "window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "file_text.h"
#include "window_properties.h"

namespace e2e {
namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kPollSeconds = 0.05;
constexpr const char* kSystemConfig = "/etc/xdg/openbox/rc.xml";
constexpr const char* kDefaultTheme = "Clearlooks";
constexpr const char* kSystemThemes = "/usr/share/themes";
constexpr const char* kBorderlessTheme = "Borderless";
// Written by openbox's --startup command, which it runs just before its main loop.
constexpr const char* kMainLoopMarker = "main-loop-running";

// In a fresh directory: the system's configuration naming a copy of the
// default theme whose border is 0 px wide (a later line of a theme wins).
std::string writeBorderlessConfig() {
    const std::filesystem::path directory = freshDirectory("window-manager");
    // openbox looks for themes/NAME/openbox-3 under XDG_DATA_HOME, which the constructor points at
    // this directory.
    const std::filesystem::path theme = directory / "themes" / kBorderlessTheme / "openbox-3";
    std::filesystem::create_directories(theme);
    std::filesystem::copy(std::filesystem::path(kSystemThemes) / kDefaultTheme / "openbox-3", theme,
                          std::filesystem::copy_options::recursive);
    // Appending keeps the copied theme, and the leading newline keeps this setting off a last line
    // that has no end.
    std::ofstream(theme / "themerc", std::ios::app) << "\nborder.width: 0\n";

    std::string config = fileText(kSystemConfig);
    const std::string defaultName = std::string("<name>") + kDefaultTheme + "</name>";
    const size_t at = config.find(defaultName);
    // Going on would start openbox with its bordered theme.
    if (at == std::string::npos) throw std::runtime_error(std::string("no default theme in ") + kSystemConfig);
    config.replace(at, defaultName.size(), std::string("<name>") + kBorderlessTheme + "</name>");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // openbox starts.
    std::ofstream(directory / "rc.xml") << config;
    return directory;
}

}  // namespace

WindowManager::WindowManager(const XServer& server, WindowManagerReady readiness)
    : configDirectory_(writeBorderlessConfig()) {
    const std::string config = configDirectory_ + "/rc.xml";
    const std::string marker = "touch " + configDirectory_ + "/" + kMainLoopMarker;
    pid_ = fork();
    if (pid_ == 0) {
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("XDG_DATA_HOME", configDirectory_.c_str(), 1);  // where it finds the theme
        execlp("openbox", "openbox", "--sm-disable", "--config-file", config.c_str(), "--startup", marker.c_str(),
               static_cast<char*>(nullptr));
        _exit(kChildNotStarted);
    }
    if (pid_ < 0) {
        end();
        throw std::runtime_error("cannot start openbox");
    }
    const auto start = std::chrono::steady_clock::now();
    while (!isReady(server, readiness)) {
        const bool ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
        if (ended) pid_ = -1;  // reaped: nothing left to end
        if (ended || std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kStartSeconds)) {
            end();
            throw std::runtime_error("openbox did not start managing windows on " + server.display());
        }
        sleepSeconds(kPollSeconds);
    }
}

WindowManager::~WindowManager() { end(); }

bool WindowManager::isReady(const XServer& server, WindowManagerReady readiness) const {
    if (readiness == WindowManagerReady::CheckWindow) return checkWindowNamed(server.connection());
    std::error_code absent;
    // The overload with an error code does not throw: a marker that cannot be looked up counts as
    // not there yet.
    return std::filesystem::exists(configDirectory_ + "/" + kMainLoopMarker, absent);
}

// Ends openbox and removes its directory, once: the destructor and a failed
// start both come here.
void WindowManager::end() {
    // The guard matters: kill with -1 would signal every process the user may signal. The wait
    // makes sure openbox is gone before its directory is.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    if (configDirectory_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(configDirectory_, ignored);
    configDirectory_.clear();
}

std::string freshDirectory(const std::string& name) {
    // mkdtemp writes over the six X's in place, so the pattern returned is the real path. The
    // parent folder follows TMPDIR.
    std::string pattern = std::filesystem::temp_directory_path() / (name + "-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory for " + name);
    return pattern;
}

bool checkWindowNamed(Display* display) {
    return !readPropertyLongs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

pid_t startWindowManager(const XServer& server, const std::string& name, const std::function<void()>& exec) {
    const pid_t pid = fork();
    if (pid == 0) {
        endWithParent();
        setenv("DISPLAY", server.display().c_str(), 1);
        exec();
        _exit(kChildNotStarted);
    }
    if (pid < 0) throw std::runtime_error("cannot start " + name);
    Display* display = server.connection();
    if (!waitUntil([&] { return checkWindowNamed(display); }, kStartSeconds)) {
        killAndReap(pid, SIGKILL);
        throw std::runtime_error(name + " did not start on " + server.display());
    }
    return pid;
}

ScreenArea areaOnScreen(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    ScreenArea area{0, 0, attributes.width, attributes.height};
    Window child = 0;
    // The attributes give a position relative to the parent, which is the frame once a window
    // manager has reparented the window. Translating the window's own corner (0, 0) gives its
    // place on the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &area.x, &area.y, &child);
    return area;
}

ScreenArea wholeScreen(Display* display) {
    return {0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
}

ScreenArea workArea(Display* display) {
    const std::vector<long> area = readPropertyLongs(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() < 4) return {};
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3])};
}

// The title bar's buttons are square, as tall as the bar less a margin
// around them, with the close button last on the right.
namespace {

enum class TitleBarEnd { Left, Right };

// The square a title bar's button or icon takes at one end of it.
ScreenArea titleBarSquare(Display* display, Window window, TitleBarEnd end) {
    const std::vector<long> extents =
        readPropertyLongs(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
    const ScreenArea inside = areaOnScreen(display, window);
    if (extents.size() < 4) return {};
    const int titleBarPx = static_cast<int>(extents[2]);
    const int marginPx = titleBarPx / 4;
    const int sizePx = titleBarPx - 2 * marginPx;
    const int x = end == TitleBarEnd::Left ? inside.x - static_cast<int>(extents[0]) + marginPx
                                           : inside.x + inside.width + static_cast<int>(extents[1]) - marginPx - sizePx;
    return {x, inside.y - titleBarPx + marginPx, sizePx, sizePx};
}

}  // namespace

ScreenArea closeButtonOf(Display* display, Window window) {
    return titleBarSquare(display, window, TitleBarEnd::Right);
}

ScreenArea titleBarIconOf(Display* display, Window window) {
    return titleBarSquare(display, window, TitleBarEnd::Left);
}

Image shotOfArea(Display* display, const ScreenArea& area) {
    // A shot that cannot be had becomes an empty image, which showsABox takes as no box.
    return screenshotIfShown(display, DefaultRootWindow(display), area.width, area.height, area.x, area.y)
        .value_or(Image{});
}

}  // namespace e2e
