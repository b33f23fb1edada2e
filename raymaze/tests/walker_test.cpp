/*
 * Runs moveWalker and canStandAt in the maze of a fixed seed, writing Allegro's key[] directly in
 * place of a keyboard. Maze, pose and keys are globals, so the WalkerMovement fixture sets them
 * afresh before each test. Most tests hold keys, walk a number of equal passes and compare the
 * pose with what the turning and walking rates give.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_world.h"

namespace raymaze {
namespace {

constexpr int kArrowKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
constexpr float kPassSeconds = 0.02f;
// 0.04 cells a pass. A refused step is refused whole, so this is also how far short of a wall the
// walker may halt.
constexpr float kStepCells = 2 * kPassSeconds;  // walking 2 cells a second

class WalkerMovement : public ::testing::Test {
protected:
    void SetUp() override {
        buildWorld();
        placeWalkerAtStart();
        releaseKeys();
    }
    // key[] outlives the fixture, so a key left down would reach later tests.
    void TearDown() override { releaseKeys(); }

    static void releaseKeys() {
        for (int k : kArrowKeys) key[k] = 0;
    }
    static void hold(const std::vector<int>& keys) {
        // The new set replaces the old one, so a test can switch from Right to Left with one call.
        releaseKeys();
        for (int k : keys) key[k] = 1;
    }
    static void walkPasses(int passes, float seconds = kPassSeconds) {
        for (int i = 0; i < passes; ++i) moveWalker(seconds);
    }
};

TEST_F(WalkerMovement, NoKeyOrNoTimeChangesNothing) {
    walkPasses(10);
    hold({KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN});
    walkPasses(10, 0.0f);
    EXPECT_EQ(walkerPos.x, 1.5f);
    EXPECT_EQ(walkerPos.y, 1.5f);
    EXPECT_EQ(walkerAngle, 0.0f);
}

TEST_F(WalkerMovement, LeftAndRightTogetherCancel) {
    hold({KEY_LEFT, KEY_RIGHT});
    walkPasses(50);
    EXPECT_NEAR(walkerAngle, 0.0f, 1e-5f);
}

TEST_F(WalkerMovement, RightForThreeSecondsTurnsAWholeTurnWithoutWrapping) {
    hold({KEY_RIGHT});
    walkPasses(150);
    EXPECT_NEAR(walkerAngle, 360.0f, 1e-3f);
    hold({KEY_LEFT});
    // Each pass turns 2.4 degrees: 150 passes make 360, and 300 the other way go from 360 to -360.
    walkPasses(300);
    EXPECT_NEAR(walkerAngle, -360.0f, 1e-3f);
}

TEST_F(WalkerMovement, UpAndDownTogetherWalkBackwards) {
    placeWalker({2.5f, 1.5f}, 0.0f);
    hold({KEY_UP, KEY_DOWN});
    walkPasses(5);
    EXPECT_NEAR(walkerPos.x, 2.3f, 1e-5f);
    EXPECT_EQ(walkerPos.y, 1.5f);
}

TEST_F(WalkerMovement, UpFromTheStartStopsShortOfTheWallOfCellFourOne) {
    hold({KEY_UP});
    walkPasses(100);
    // The probe reaches 0.4 ahead, so its edge would enter the wall at x 4 when the centre is at
    // 3.6.
    EXPECT_LT(walkerPos.x, 3.6f);
    EXPECT_GE(walkerPos.x, 3.6f - kStepCells);
    EXPECT_EQ(walkerPos.y, 1.5f);
}

TEST_F(WalkerMovement, ForwardsFacingMinusNinetyStopsShortOfTheBorderRow) {
    walkerAngle = -90.0f;
    hold({KEY_UP});
    walkPasses(100);
    // The limit itself is allowed here, unlike at 3.6: an edge at exactly 1.0 still floors to the
    // free row 1.
    EXPECT_GE(walkerPos.y, 1.4f);
    EXPECT_LT(walkerPos.y, 1.4f + kStepCells);
    // The cosine of -90 degrees is not quite 0 with the short pi, so x drifts a little.
    EXPECT_NEAR(walkerPos.x, 1.5f, 1e-4f);
}

// At a slant into the wall of cells (4, 1) and (4, 2) the blocked x stays and
// y goes on: the walker slides along the wall.
TEST_F(WalkerMovement, SlidesAlongAWallWhenWalkingIntoItAtASlant) {
    walkerAngle = 30.0f;
    hold({KEY_UP});
    // At about 0.035 cells of x a pass, 70 passes would cover 2.4 cells, more than the 2.1 to the
    // wall.
    walkPasses(70);
    const float blockedX = walkerPos.x;
    const float yAtWall = walkerPos.y;
    EXPECT_LT(blockedX, 3.6f);
    EXPECT_GE(blockedX, 3.6f - kStepCells);
    walkPasses(10);
    EXPECT_EQ(walkerPos.x, blockedX);
    EXPECT_NEAR(walkerPos.y - yAtWall, 10 * kStepCells * 0.5f, 1e-3f);  // sin 30 of each step
}

TEST_F(WalkerMovement, RandomKeysAndPassLengthsNeverPutTheProbeIntoAWall) {
    // Seeding comes after SetUp has built the maze, so it changes the keys and pass lengths but
    // not the walls.
    lcg::srand(2024);
    for (int pass = 0; pass < 20000; ++pass) {
        for (int k : kArrowKeys) key[k] = lcg::rand() % 2;
        float seconds = static_cast<float>(lcg::rand() % 251) / 1000.0f;  // 0 to 0.25 s
        // The longest pass moves 0.5 cells, too short to jump across a wall cell, which matters
        // because only the end of a step is probed.
        moveWalker(seconds);
        ASSERT_TRUE(probeIsClearOfWalls()) << "pass " << pass << " at " << walkerPos.x << ", " << walkerPos.y;
    }
}

struct Probe {
    Vec2 position;
    bool fits;
};

void PrintTo(const Probe& p, std::ostream* out) {
    *out << "{{" << p.position.x << ", " << p.position.y << "}, " << std::boolalpha << p.fits << '}';
}

// Deriving from WalkerMovement gives each position a freshly built maze.
class CanStandAt : public WalkerMovement, public ::testing::WithParamInterface<Probe> {};

TEST_P(CanStandAt, OnlyWhereAllFourCornersAreInFreeCells) {
    EXPECT_EQ(canStandAt(GetParam().position, kProbeHalfSizeCells), GetParam().fits);
}

// In the last entry the corners at x -62.9 and -62.1 both floor to -63, which the mask of 63 maps
// to column 1.
INSTANTIATE_TEST_SUITE_P(Positions, CanStandAt,
                         ::testing::Values(Probe{{1.5f, 1.5f}, true}, Probe{{3.55f, 1.5f}, true},
                                           Probe{{3.6f, 1.5f}, false},   // the right corners touch cell (4, 1)
                                           Probe{{1.5f, 1.39f}, false},  // the top corners reach the border row
                                           Probe{{2.5f, 2.0f}, true},    // straddles free cells (2, 1) and (2, 2)
                                           Probe{{65.5f, 65.5f}, true},  // the grid repeats: this is cell (1, 1)
                                           Probe{{-62.5f, 1.5f}, true}));

}  // namespace
}  // namespace raymaze
