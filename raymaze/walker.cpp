#include "walker.h"

#include <allegro.h>

#include <cmath>

#include "maze.h"

namespace raymaze {

Vec2 walkerPos{1.5f, 1.5f};
float walkerAngle = 0.0f;

namespace {

constexpr double kTurnRateDegreesPerSecond = 120.0;
// Doubling a float is exact, so this is the same as seconds + seconds.
constexpr float kWalkSpeedCellsPerSecond = 2.0f;
constexpr int kCellIndexMask = kMazeSizeCells - 1;

int cellIndex(float coordinate) { return static_cast<int>(std::floor(coordinate)) & kCellIndexMask; }

}  // namespace

void moveWalker(float seconds) {
    Vec2 step(0.0f, 0.0f);
    if (key[KEY_LEFT]) walkerAngle = static_cast<float>(walkerAngle - seconds * kTurnRateDegreesPerSecond);
    if (key[KEY_RIGHT]) walkerAngle = static_cast<float>(walkerAngle + seconds * kTurnRateDegreesPerSecond);
    // The step uses the heading as just turned; backwards replaces forwards.
    if (key[KEY_UP]) step = directionFromAngle(walkerAngle) * (seconds * kWalkSpeedCellsPerSecond);
    if (key[KEY_DOWN]) step = -directionFromAngle(walkerAngle) * (seconds * kWalkSpeedCellsPerSecond);

    // One axis at a time, so that a walker blocked on one axis slides along
    // the wall on the other. A refused step is refused whole.
    if (canStandAt(walkerPos + Vec2(step.x, 0.0f), kProbeHalfSizeCells)) walkerPos.x = walkerPos.x + step.x;
    if (canStandAt(walkerPos + Vec2(0.0f, step.y), kProbeHalfSizeCells)) walkerPos.y = walkerPos.y + step.y;
}

// The square is smaller than a cell, so its corners find every wall cell it
// overlaps.
bool canStandAt(Vec2 p, float halfSize) {
    return isCellFree(p + Vec2(-halfSize, -halfSize)) && isCellFree(p + Vec2(-halfSize, halfSize)) &&
           isCellFree(p + Vec2(halfSize, -halfSize)) && isCellFree(p + Vec2(halfSize, halfSize));
}

bool isCellFree(Vec2 p) { return mazeGrid[cellIndex(p.x) * kMazeSizeCells + cellIndex(p.y)] == 0; }

}  // namespace raymaze
