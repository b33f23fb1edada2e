#pragma once
// Raymaze's world, built once at start-up from the shared generator: a 64x64
// grid of free and wall cells and two 64x64 textures of 0x00RRGGBB texels.
// The generator is never seeded, so every run builds the same world.

namespace raymaze {
constexpr int kMazeSizeCells = 64;
constexpr int kTextureSizeTexels = 64;

// Cell (x, y) is mazeGrid[x * kMazeSizeCells + y]: 0 free, anything else wall.
extern int mazeGrid[kMazeSizeCells * kMazeSizeCells];
// Texel (u, v) is texture[u * kTextureSizeTexels + v]. On a wall u runs along
// the face and v down the slice; on the floor u follows world x and v world y.
extern int wallTexture[kTextureSizeTexels * kTextureSizeTexels];
extern int floorTexture[kTextureSizeTexels * kTextureSizeTexels];

// The maze must come first: together they take the generator's first 11524
// values, 3844 for the maze, 3584 for the bricks, 4096 for the floor.
void generateMaze();
void generateTextures();

// The textures' colours (0x00RRGGBB) at each level of their noise, 0 to
// kNoiseLevels - 1, and of the mortar between the bricks; the icon shares them.
constexpr int kNoiseLevels = 63;  // rand() % 63
constexpr int kMortar = 0;
int brickColour(int level);
int floorColour(int level);

// Each fills the 64x64 texture it is given.
void makeWallTexture(int* texture);
void makeFloorTexture(int* texture);

}  // namespace raymaze
