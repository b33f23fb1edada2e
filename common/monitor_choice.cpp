#include "monitor_choice.h"

#include <algorithm>

#include "frame.h"

namespace {

// Sums of coordinates in a width that a desktop's values cannot overflow.
long long rightOf(const ScreenRect& area) { return static_cast<long long>(area.x) + area.width; }
long long bottomOf(const ScreenRect& area) { return static_cast<long long>(area.y) + area.height; }

bool holds(const ScreenRect& area, long long x, long long y) {
    return x >= area.x && x < rightOf(area) && y >= area.y && y < bottomOf(area);
}

ScreenRect intersection(const ScreenRect& a, const ScreenRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const long long right = std::min(rightOf(a), rightOf(b));
    const long long bottom = std::min(bottomOf(a), bottomOf(b));
    if (right <= left || bottom <= top) return ScreenRect{left, top, 0, 0};
    return ScreenRect{left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

long long areaOf(const ScreenRect& rect) { return static_cast<long long>(rect.width) * rect.height; }

const ScreenRect& primaryOf(const MonitorSet& desktop) {
    // An index out of range falls back to the first monitor, so the list must not be empty.
    const bool known = desktop.primary >= 0 && desktop.primary < static_cast<int>(desktop.monitors.size());
    return desktop.monitors[known ? desktop.primary : 0];
}

}  // namespace

ScreenRect monitorOf(const MonitorSet& desktop, const std::optional<ScreenRect>& window) {
    if (desktop.monitors.empty()) return desktop.root;
    if (!window) return primaryOf(desktop);
    const long long centreX = window->x + static_cast<long long>(window->width) / 2;
    const long long centreY = window->y + static_cast<long long>(window->height) / 2;
    for (const ScreenRect& monitor : desktop.monitors)
        if (holds(monitor, centreX, centreY)) return monitor;
    const ScreenRect* most = &primaryOf(desktop);
    long long mostOverlap = 0;
    for (const ScreenRect& monitor : desktop.monitors) {
        const long long overlap = areaOf(intersection(monitor, *window));
        if (overlap > mostOverlap) {
            mostOverlap = overlap;
            most = &monitor;
        }
    }
    return *most;
}

FullscreenPlacement placeFullscreen(const MonitorSet& desktop, const std::optional<ScreenRect>& window) {
    const ScreenRect monitor = monitorOf(desktop, window);
    // A 1366x400 monitor gets a 1366x480 screen, with the frame at scale 1, 363 px from the left.
    const ScreenRect screen{monitor.x, monitor.y, std::max(monitor.width, kFrameWidthPx),
                            std::max(monitor.height, kFrameHeightPx)};
    return FullscreenPlacement{screen, fullscreenLayout(screen.width, screen.height)};
}

ScreenRect windowRoom(const MonitorSet& desktop, const std::optional<ScreenRect>& workArea) {
    const ScreenRect monitor = monitorOf(desktop, std::nullopt);
    if (!workArea) return monitor;
    const ScreenRect room = intersection(monitor, *workArea);
    // A work area off the monitor (one spanning other monitors' panels
    // oddly) says nothing about this one.
    return areaOf(room) > 0 ? room : monitor;
}
