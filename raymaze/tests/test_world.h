#pragma once
// The world as start-up builds it and the walker's start pose, for tests that
// must not depend on what another test left behind.

#include <cmath>

#include "lcg_random.h"
#include "maze.h"
#include "walker.h"

namespace raymaze {

inline void buildWorld() {
    lcg::srand(1);
    generateMaze();
    generateTextures();
}

inline void placeWalker(Vec2 position, float angle) {
    walkerPos = position;
    walkerAngle = angle;
}

inline void placeWalkerAtStart() { placeWalker({1.5f, 1.5f}, 0.0f); }

inline bool isWall(int x, int y) { return mazeGrid[x * kMazeSizeCells + y] != 0; }

// Every cell that the probe square around the walker overlaps is free.
inline bool probeIsClearOfWalls() {
    int left = static_cast<int>(std::floor(walkerPos.x - kProbeHalfSizeCells));
    int right = static_cast<int>(std::floor(walkerPos.x + kProbeHalfSizeCells));
    int top = static_cast<int>(std::floor(walkerPos.y - kProbeHalfSizeCells));
    int bottom = static_cast<int>(std::floor(walkerPos.y + kProbeHalfSizeCells));
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (x < 0 || y < 0 || x >= kMazeSizeCells || y >= kMazeSizeCells || isWall(x, y)) return false;
    return true;
}

}  // namespace raymaze
