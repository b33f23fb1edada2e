/*
 * Renders the view from walkerPos and walkerAngle, marching each screen column from its top and
 * bottom rows towards the middle. Every step draws a floor texel and its mirror image until a
 * sample lands in a wall cell; one texture column then fills the rows between. The maze and
 * textures must be built first.
 */
#include "reference_view.h"

#include <cmath>

#include "frame.h"
#include "maze.h"
#include "maze_drawing.h"
#include "walker.h"

namespace raymaze {
namespace {

constexpr int kColumns = kFrameWidthPx;
constexpr int kRows = kFrameHeightPx;
constexpr int kSteps = kRows / 2;

void put(BITMAP* target, std::vector<int>* writes, int x, int y, int colour) {
    _putpixel32(target, x, y, colour);
    if (writes != nullptr) ++(*writes)[y * kColumns + x];
}

ReferenceColumn referenceColumn(BITMAP* target, std::vector<int>* writes, Vec2 view, int x) {
    // kColumns is even, so its half is exact.
    float offset =
        static_cast<float>((x - kColumns / 2) / (kColumns / 2.0) * 0.7);  // NOLINT(bugprone-integer-division)
    // The offset runs from -0.7 at x 0 through 0 at the middle column.
    Vec2 side = directionFromAngle(static_cast<float>(walkerAngle + 90.0));
    Vec2 dir = view + side * offset;
    // At 128 units a cell, a shift by 7 gives the cell and a mask of 63 the texel.
    Vec2 origin = walkerPos * 128.0f;
    dir = dir * 128.0f;
    const float depthScale = static_cast<float>(kSteps * 0.333);

    ReferenceColumn column;
    int i = 0;
    for (; i < kSteps; ++i) {
        // The divisor stays at least 1 because i stops below kSteps; t grows from 0.333 to 79.92.
        float t = depthScale / (kSteps - i);
        column.lastSample = origin + dir * t;
        // The mask wraps at 64 cells of 128 units: -1 becomes 8191, in cell 63.
        int wx = static_cast<int>(std::floor(column.lastSample.x)) & 0x1FFF;
        int wy = static_cast<int>(std::floor(column.lastSample.y)) & 0x1FFF;
        if (mazeGrid[(wx >> 7) * 64 + (wy >> 7)] != 0) break;
        int colour = shadeColor(floorTexture[(wx & 63) * 64 + (wy & 63)], 255 - i);
        put(target, writes, x, i, colour);
        put(target, writes, x, kRows - 1 - i, colour);
    }
    column.hitStep = i;
    // The floor and its mirror have filled the column, and the division below would be by zero.
    if (i == kSteps) return column;

    column.textureColumn = static_cast<int>(std::floor(column.lastSample.x + column.lastSample.y)) & 63;
    // 64 texels in 16.16 over the open rows: 80 rows give 52428, and truncation keeps the last
    // index at 63.
    column.vStep = static_cast<int>(4194304.0 / (kRows - 2 * i));
    int acc = 0;
    for (int row = i; row <= kRows - 1 - i; ++row) {
        put(target, writes, x, row, shadeColor(wallTexture[column.textureColumn * 64 + (acc >> 16)], 255 - i));
        acc += column.vStep;
    }
    return column;
}

}  // namespace

std::vector<ReferenceColumn> renderReferenceView(BITMAP* target, std::vector<int>* writes) {
    if (writes != nullptr) writes->assign(static_cast<size_t>(kColumns) * kRows, 0);
    Vec2 view = directionFromAngle(walkerAngle);
    std::vector<ReferenceColumn> columns;
    columns.reserve(kColumns);
    for (int x = 0; x < kColumns; ++x) columns.push_back(referenceColumn(target, writes, view, x));
    return columns;
}

}  // namespace raymaze
