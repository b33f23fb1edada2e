#pragma once
// Where the frame lies on the screen: each frame pixel an N x N block, the
// whole frame from (leftPx, topPx); the rest of a fullscreen screen is black.

#include "frame.h"

struct ScreenLayout {
    int scale = 1;
    int leftPx = 0;
    int topPx = 0;
};

// A window holds the frame exactly.
inline ScreenLayout windowLayout(int scale) { return ScreenLayout{scale, 0, 0}; }

// The largest whole scale that fits, centred.
ScreenLayout fullscreenLayout(int screenWidthPx, int screenHeightPx);

struct FramePoint {
    int x;
    int y;
};

// A point of no frame pixel, left of and above the frame.
constexpr FramePoint kOffFrame{-1, -1};

// The frame pixel under a screen pixel; kOffFrame on the border around it.
FramePoint framePointAt(const ScreenLayout& layout, int screenX, int screenY);
