/*
 * Centres the frame on a fullscreen screen, and maps screen positions back to frame pixels through
 * a layout.
 */
#include "screen_layout.h"

#include "scale_choice.h"

ScreenLayout fullscreenLayout(int screenWidthPx, int screenHeightPx) {
    const int scale = largestScaleFitting(screenWidthPx, screenHeightPx);
    return ScreenLayout{scale, (screenWidthPx - kFrameWidthPx * scale) / 2,
                        (screenHeightPx - kFrameHeightPx * scale) / 2};
}

FramePoint framePointAt(const ScreenLayout& layout, int screenX, int screenY) {
    const int fromLeftPx = screenX - layout.leftPx;
    const int fromTopPx = screenY - layout.topPx;
    // Tested before dividing, since division rounds towards zero: at scale 2, -1 / 2 would give
    // frame pixel 0.
    if (fromLeftPx < 0 || fromTopPx < 0) return kOffFrame;
    const FramePoint point{fromLeftPx / layout.scale, fromTopPx / layout.scale};
    if (point.x >= kFrameWidthPx || point.y >= kFrameHeightPx) return kOffFrame;
    return point;
}
