/*
 * Pins the generated world to exact values: where the walls stand, how many random values each
 * part draws, and which colours the textures hold. The fixture rebuilds the world before each
 * test, and tests that look at the generator itself reseed it with 1 first. Since maze, bricks and
 * floor share one generator, an extra draw in one of them shifts all that follows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "test_world.h"

namespace raymaze {
namespace {

constexpr int kMazeDraws = 62 * 62;
constexpr int kWallTextureDraws = 56 * 64;  // 8 of the 64 rows are mortar and draw nothing
constexpr int kFloorTextureDraws = 64 * 64;
// Its top byte is not 0, unlike that of the texture colours, so it cannot pass for a written
// texel.
constexpr int kUnwritten = 0x7e7e7e7e;

int texel(const int* texture, int u, int v) { return texture[u * kTextureSizeTexels + v]; }

// The generator's state after a fresh start and this many draws.
std::uint32_t stateAfterDraws(int draws) {
    lcg::srand(1);
    for (int i = 0; i < draws; ++i) lcg::rand();
    return lcg::state();
}

class MazeWorld : public ::testing::Test {
protected:
    void SetUp() override { buildWorld(); }
};

// Cell (1, 1) takes the first draw, and 41 is not below the wall chance of 20.
TEST_F(MazeWorld, TheWalkersStartCellIsFreeBecauseTheFirstDrawIs41) {
    lcg::srand(1);
    EXPECT_EQ(lcg::rand(), 41);
    EXPECT_FALSE(isWall(1, 1));
}

// 745 of the 3844 inner cells is 19.4 percent, close to the 20 percent chance.
TEST_F(MazeWorld, HasWallsAllRoundAnd745InnerWalls) {
    int innerWalls = 0;
    for (int x = 0; x < kMazeSizeCells; ++x)
        for (int y = 0; y < kMazeSizeCells; ++y) {
            bool border = x == 0 || y == 0 || x == kMazeSizeCells - 1 || y == kMazeSizeCells - 1;
            if (border)
                EXPECT_TRUE(isWall(x, y)) << x << ", " << y;
            else
                innerWalls += isWall(x, y);
        }
    EXPECT_EQ(innerWalls, 745);
}

TEST_F(MazeWorld, RowsOneToThreeHaveTheirWallsWhereTheGeneratorPutsThem) {
    // Cell (x, y) takes draw (y - 1) * 62 + x, so the wall at (4, 1) comes from the fourth. The 0
    // in each row is the border.
    const std::vector<std::vector<int>> expected = {{0, 4, 11}, {0, 4, 10, 15}, {0, 13, 15}};
    for (int y = 1; y <= 3; ++y) {
        std::vector<int> walls;
        for (int x = 0; x < 16; ++x)
            if (isWall(x, y)) walls.push_back(x);
        EXPECT_EQ(walls, expected[y - 1]) << "row " << y;
    }
}

TEST_F(MazeWorld, MazeThenBricksThenFloorTakeTheirShareOfDrawsInOrder) {
    std::vector<std::uint32_t> states;
    lcg::srand(1);
    generateMaze();
    states.push_back(lcg::state());
    makeWallTexture(wallTexture);
    states.push_back(lcg::state());
    makeFloorTexture(floorTexture);
    states.push_back(lcg::state());
    // The states were saved beforehand because stateAfterDraws reseeds the generator. The totals
    // are 3844, 7428 and 11524 draws.
    EXPECT_EQ(states,
              (std::vector<std::uint32_t>{stateAfterDraws(kMazeDraws), stateAfterDraws(kMazeDraws + kWallTextureDraws),
                                          stateAfterDraws(kMazeDraws + kWallTextureDraws + kFloorTextureDraws)}));
}

TEST_F(MazeWorld, BricksHaveTheirKnownTexelsMortarAndJoints) {
    // Level 50: red and green are 32 + 50 = 0x52, blue is 32 + 150 = 0xB6.
    EXPECT_EQ(texel(wallTexture, 1, 1), 0x5252B6);
    EXPECT_EQ(texel(wallTexture, 2, 1), 0x323256);
    EXPECT_EQ(texel(wallTexture, 0, 1), 0);
    EXPECT_EQ(texel(wallTexture, 8, 1), 0);
    EXPECT_EQ(texel(wallTexture, 4, 9), 0);
    for (int v = 0; v < kTextureSizeTexels; ++v)
        for (int u = 0; u < kTextureSizeTexels; ++u) {
            int colour = texel(wallTexture, u, v);
            bool mortar = v % 8 == 0;
            // Row 9 lies in course 1, so its joints start at column 4; course 0 has them at 0, 8
            // and so on.
            bool joint = u % 8 == 4 * (v / 8 % 2);
            if (mortar || joint) {
                EXPECT_EQ(colour, 0) << u << ", " << v;
                continue;
            }
            int level = ((colour >> 16) & 0xFF) - 32;  // red = green = 32 + n, blue = 32 + 3n
            EXPECT_TRUE(level >= 0 && level <= 62) << u << ", " << v;
            EXPECT_EQ(colour, level * 0x10103 + 0x202020) << u << ", " << v;
        }
}

TEST_F(MazeWorld, FloorIsDarkGreenBlueNoiseWithItsKnownTexels) {
    EXPECT_EQ(texel(floorTexture, 0, 0), 0x004221);
    // The second draw, as u runs in the inner loop: level 34 gives green 68, 0x44.
    EXPECT_EQ(texel(floorTexture, 1, 0), 0x004422);
    for (int colour : floorTexture) {
        int level = colour & 0xFF;  // blue = n, green = 2n, red 0
        EXPECT_TRUE(level <= 62) << std::hex << colour;
        EXPECT_EQ(colour, level * 0x201) << std::hex << colour;
    }
}

TEST_F(MazeWorld, TextureMakersWriteEveryTexelOfTheirTarget) {
    std::vector<int> bricks(static_cast<size_t>(kTextureSizeTexels) * kTextureSizeTexels, kUnwritten);
    std::vector<int> floor(bricks);
    makeWallTexture(bricks.data());
    makeFloorTexture(floor.data());
    for (int i = 0; i < kTextureSizeTexels * kTextureSizeTexels; ++i) {
        EXPECT_NE(bricks[i], kUnwritten) << i;
        EXPECT_NE(floor[i], kUnwritten) << i;
    }
}

}  // namespace
}  // namespace raymaze
