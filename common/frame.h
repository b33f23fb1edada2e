#pragma once
// The one frame every game draws and shows: its size and colour depth. Tests
// and tools that make or read a frame use these too.

constexpr int kFrameWidthPx = 640;
constexpr int kFrameHeightPx = 480;
constexpr int kColourDepthBits = 32;
