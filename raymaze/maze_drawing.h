#pragma once
// Raymaze's picture: the first-person view of the maze from the walker's pose,
// one ray per screen column sampling the floor outwards until it meets a wall.
// Drawing writes only the target bitmap and the working vectors below; it
// never changes the world or the walker.

#include <allegro.h>

#include "vec2.h"

namespace raymaze {

// The walker's heading, set at the start of each frame.
extern Vec2 viewDir;
// Working values of the last column drawn: its ray, and the last sample of its
// march, the one its wall slice is textured from.
extern Vec2 rayDir;
extern Vec2 rayPoint;

// Sets viewDir and draws all 640x480 pixels of a 32-bit memory bitmap.
void renderView(BITMAP* target);
// Draws the 480 pixels of column x with the current viewDir.
void renderColumn(BITMAP* target, int x);

// The colour with each channel scaled by factor/256; the top byte is 0.
int shadeColor(int colour, int factor);

}  // namespace raymaze
