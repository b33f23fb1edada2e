#pragma once
// The one frame every game draws and shows: its size and colour depth. Tests
// and tools that make or read a frame use these too.

#include <functional>

struct BITMAP;

constexpr int kFrameWidthPx = 640;
constexpr int kFrameHeightPx = 480;
constexpr int kColourDepthBits = 32;

// Puts a finished frame before the player: the game's screen (presentation.h),
// or a test's bitmap.
using ShowFrame = std::function<void(BITMAP* frame)>;
