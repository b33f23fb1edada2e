#pragma once
// The view drawn the plain way, one sample and one pixel at a time, exactly as
// the column rules read: the yardstick for the fast drawing.

#include <allegro.h>

#include <vector>

#include "vec2.h"

namespace raymaze {

// What the march of one column found.
struct ReferenceColumn {
    int hitStep = 0;        // 240 when no sample met a wall
    Vec2 lastSample{0, 0};  // the hit, or the sample of step 239
    int textureColumn = 0;  // u of the wall slice
    int vStep = 0;          // texel rows per screen row, 16.16 fixed point
};

// Draws the whole view from the walker's pose. When writes is given, it counts
// the writes to each pixel, row by row.
std::vector<ReferenceColumn> renderReferenceView(BITMAP* target, std::vector<int>* writes = nullptr);

}  // namespace raymaze
