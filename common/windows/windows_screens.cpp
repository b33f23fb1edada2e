#include "windows_screens.h"

// Allegro first: winalleg.h needs allegro.h before it.
#include <allegro.h>
#include <winalleg.h>

#include <shellscalingapi.h>

#include <cstdlib>
#include <vector>

#include "box_above_game.h"
#include "startup.h"

namespace {

// The icon resource that Allegro's window class takes (the .rc names it so).
constexpr const char* kIconResource = "allegro_icon";

ScreenRect rectOf(const RECT& rect) {
    return ScreenRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

HMONITOR windowMonitor() { return MonitorFromWindow(win_get_window(), MONITOR_DEFAULTTOPRIMARY); }

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM set) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfo(monitor, &info)) return TRUE;
    // Win32 hands callbacks their data as an integer.
    auto* monitors = reinterpret_cast<MonitorSet*>(set);  // NOLINT(performance-no-int-to-ptr)
    if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0) monitors->primary = static_cast<int>(monitors->monitors.size());
    monitors->monitors.push_back(rectOf(info.rcMonitor));
    return TRUE;
}

std::optional<ScreenRect> windowInside() {
    HWND window = win_get_window();
    RECT inside;
    if (!IsWindowVisible(window) || !GetClientRect(window, &inside)) return std::nullopt;
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    return ScreenRect{corner.x, corner.y, inside.right, inside.bottom};
}

// Allegro's window may grow past the monitor with its frame, as the
// fullscreen's window of the monitor's size does before it loses the frame;
// Windows would otherwise cut it to the screen's size. A logged-off session
// ends the game at once, as the close button would, since Windows ends the
// process after this message anyway.
int windowMessage(HWND, UINT message, WPARAM wparam, LPARAM lparam, int* result) {
    if (message == WM_GETMINMAXINFO) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);  // NOLINT(performance-no-int-to-ptr)
        limits->ptMaxTrackSize =
            POINT{GetSystemMetrics(SM_CXVIRTUALSCREEN) * 2, GetSystemMetrics(SM_CYVIRTUALSCREEN) * 2};
        *result = 0;
        return 0;
    }
    if (message == WM_ENDSESSION && wparam) std::_Exit(EXIT_SUCCESS);
    return 1;
}

void setIcon(HWND window, WPARAM which, int sizeMetric) {
    const int sizePx = GetSystemMetrics(sizeMetric);
    if (HANDLE icon = LoadImage(GetModuleHandle(nullptr), kIconResource, IMAGE_ICON, sizePx, sizePx, 0))
        SendMessage(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

void handleWindowMessages() { win_set_msg_pre_proc(windowMessage); }

DesktopView viewWindowsDesktop() {
    DesktopView view;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&view.monitors));
    view.monitors.root = ScreenRect{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                                    GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfo(windowMonitor(), &info)) view.workArea = rectOf(info.rcWork);
    view.window = windowInside();
    view.windowManagerFullscreen = true;
    return view;
}

std::optional<std::string> windowMonitorDpi() {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (GetDpiForMonitor(windowMonitor(), MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK || dpiX == 0) return std::nullopt;
    return std::to_string(dpiX);
}

void makeWindowFullscreen(bool fullscreen, const ScreenRect& monitor) {
    if (fullscreen) coverMonitorWithWindow(monitor);
}

bool windowFullscreenConfirmed() { return true; }

void placeWindowInside(const ScreenRect& inside) {
    HWND window = win_get_window();
    RECT outside{inside.x, inside.y, inside.x + inside.width, inside.y + inside.height};
    AdjustWindowRectEx(&outside, GetWindowLong(window, GWL_STYLE), FALSE, GetWindowLong(window, GWL_EXSTYLE));
    SetWindowPos(window, nullptr, outside.left, outside.top, outside.right - outside.left, outside.bottom - outside.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void coverMonitorWithWindow(const ScreenRect& monitor) {
    HWND window = win_get_window();
    SetWindowLong(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowPos(window, HWND_TOP, monitor.x, monitor.y, monitor.width, monitor.height, SWP_FRAMECHANGED);
    SetForegroundWindow(window);
}

namespace {

// A window that Allegro leaves at the size it had before its first screen,
// as it may after a fullscreen that the game started in, gets its screen's
// size again, in the middle of its monitor's work area.
void keepScreenSize(HWND window) {
    RECT inside;
    if (!GetClientRect(window, &inside) || (inside.right == SCREEN_W && inside.bottom == SCREEN_H)) return;
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfo(windowMonitor(), &info)) return;
    const RECT& work = info.rcWork;
    placeWindowInside(ScreenRect{(work.left + work.right - SCREEN_W) / 2, (work.top + work.bottom - SCREEN_H) / 2,
                                 SCREEN_W, SCREEN_H});
}

}  // namespace

void watchWindowsWindow(const char* title) {
    set_window_title(title);
    set_close_button_callback(pressCloseButton);
    HWND window = win_get_window();
    keepScreenSize(window);
    setIcon(window, ICON_SMALL, SM_CXSMICON);
    setIcon(window, ICON_BIG, SM_CXICON);
}

void showBoxAboveGame(const char* text) { allegro_message("%s", text); }
