#pragma once
// The world as start-up builds it and the walker's start pose, for tests that
// must not depend on what another test left behind.

#include "lcg_random.h"
#include "maze.h"
#include "walker.h"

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
