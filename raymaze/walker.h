#pragma once
// Raymaze's rules: the walker's pose, turned and walked by the arrow keys at
// rates scaled by each pass's length, and kept out of wall cells by a square
// probe tested one axis at a time.

#include "vec2.h"

namespace raymaze {

constexpr float kProbeHalfSizeCells = 0.4f;

// Position in cells (cell (floor(x), floor(y)) of mazeGrid) and heading in
// degrees, never reduced to a range. The walker starts in the middle of cell
// (1, 1), facing along +x.
extern Vec2 walkerPos;
extern float walkerAngle;

// One logic step: reads the arrow keys from key[] and moves by the
// pass's seconds. Reads mazeGrid; sets walkerPos and walkerAngle.
void moveWalker(float seconds);

// True when all four corners of the square of half-size halfSize around p lie
// in free cells.
bool canStandAt(Vec2 p, float halfSize);

// True when the cell under p is free; any position maps into the grid.
bool isCellFree(Vec2 p);

}  // namespace raymaze
