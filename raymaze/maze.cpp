#include "maze.h"

#include <algorithm>
#include <iterator>

#include "lcg_random.h"

namespace raymaze {

int mazeGrid[kMazeSizeCells * kMazeSizeCells];
int wallTexture[kTextureSizeTexels * kTextureSizeTexels];
int floorTexture[kTextureSizeTexels * kTextureSizeTexels];

namespace {

constexpr int kWall = 1;
constexpr int kFree = 0;
constexpr int kWallChancePercent = 20;
constexpr int kBrickStep = 0x10103;  // red and green +1, blue +3 per level
constexpr int kBrickBase = 0x202020;
constexpr int kFloorStep = 0x201;       // green +2, blue +1 per level
constexpr int kCourseHeightTexels = 8;  // 7 rows of brick and a mortar line
constexpr int kBrickWidthTexels = 8;    // 7 columns of brick and a joint
constexpr int kJointOffsetTexels = 4;   // odd courses are offset by half a brick

int& texel(int* texture, int u, int v) { return texture[u * kTextureSizeTexels + v]; }

}  // namespace

int brickColour(int level) { return level * kBrickStep + kBrickBase; }
int floorColour(int level) { return level * kFloorStep; }

// The outer loops run over the second index and the inner ones over the
// first: that order decides which cell or texel gets which random value.
void generateMaze() {
    std::fill(std::begin(mazeGrid), std::end(mazeGrid), kWall);
    for (int y = 1; y < kMazeSizeCells - 1; ++y)
        for (int x = 1; x < kMazeSizeCells - 1; ++x)
            mazeGrid[x * kMazeSizeCells + y] = lcg::rand() % 100 < kWallChancePercent ? kWall : kFree;
}

void generateTextures() {
    makeWallTexture(wallTexture);
    makeFloorTexture(floorTexture);
}

void makeWallTexture(int* texture) {
    std::fill_n(texture, kTextureSizeTexels * kTextureSizeTexels, kMortar);
    for (int v = 0; v < kTextureSizeTexels; ++v) {
        if (v % kCourseHeightTexels == 0) continue;  // a mortar line draws no random values
        for (int u = 0; u < kTextureSizeTexels; ++u) texel(texture, u, v) = brickColour(lcg::rand() % kNoiseLevels);
        // The joints' random values were drawn above all the same: overwriting
        // them keeps the draw count of every course at 64.
        int firstJoint = kJointOffsetTexels * (v / kCourseHeightTexels % 2);
        for (int u = firstJoint; u < kTextureSizeTexels; u += kBrickWidthTexels) texel(texture, u, v) = kMortar;
    }
}

void makeFloorTexture(int* texture) {
    for (int v = 0; v < kTextureSizeTexels; ++v)
        for (int u = 0; u < kTextureSizeTexels; ++u) texel(texture, u, v) = floorColour(lcg::rand() % kNoiseLevels);
}

}  // namespace raymaze
