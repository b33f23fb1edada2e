/*
 * Steps a Jumper through updateGame one pass at a time and checks positions, collisions, scoring,
 * speed and counters against exact numbers. Tests either play from the start with Space down on
 * chosen passes, or set a few fields and run a single pass to probe one boundary. The key array
 * and the generator's seed are global, so SetUp resets both before each test.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "jumper.h"
#include "lcg_random.h"

namespace hopscorch {
namespace {

// A fresh game as start-up leaves it, a fresh generator, no key down.
class JumperRules : public ::testing::Test {
protected:
    void SetUp() override {
        lcg::srand(1);
        key[KEY_SPACE] = 0;
    }
    void TearDown() override { key[KEY_SPACE] = 0; }

    // Runs passes 1..count, with Space down on exactly the passes listed.
    void play(int count, const std::vector<int>& spacePasses = {}) {
        // passNumber carries on between calls, and spacePasses holds numbers counted from the
        // start of the test, not from this call.
        for (int i = 0; i < count; ++i) pass(spacePasses);
    }
    void pass(const std::vector<int>& spacePasses = {}) {
        // Counted before the lookup, so the first pass is number 1.
        ++passNumber;
        key[KEY_SPACE] = std::find(spacePasses.begin(), spacePasses.end(), passNumber) != spacePasses.end();
        updateGame(game);
    }

    Jumper game;
    int passNumber = 0;
};

TEST_F(JumperRules, JumpRisesToThreeTwentyAndLandsOnTheThirtyFirstPass) {
    // The ball moves by pass - 16 pixels: up 15 on pass 1, still on pass 16, down 15 on pass 31.
    // The steps add up to zero, which brings it back to 440 exactly.
    const int expectedBallY[31] = {425, 411, 398, 386, 375, 365, 356, 348, 341, 335, 330, 326, 323, 321, 320, 320,
                                   321, 323, 326, 330, 335, 341, 348, 356, 365, 375, 386, 398, 411, 425, 440};
    for (int i = 0; i < 31; ++i) {
        pass({1});
        EXPECT_EQ(game.ballY, expectedBallY[i]) << "pass " << passNumber;
        EXPECT_EQ(game.jumping, passNumber < 31) << "pass " << passNumber;
    }
}

TEST_F(JumperRules, HeldSpaceJumpsAgainOnThePassAfterLanding) {
    std::vector<int> every(62);
    for (int i = 0; i < 62; ++i) every[i] = i + 1;
    play(31, every);
    EXPECT_EQ(game.ballY, kBallRestYPx);
    // The landing pass does not start a jump itself; pass 32 does, and 30 more passes end the
    // second jump on pass 62.
    pass(every);
    EXPECT_EQ(game.ballY, 425);
    play(30, every);
    EXPECT_EQ(game.ballY, kBallRestYPx);
}

TEST_F(JumperRules, WithNoKeyTheFirstBlockEndsTheGameOnTheFortyThirdPass) {
    // The block starts at 660 and moves 14 a pass: 660 - 42 * 14 = 72 is still clear, 58 is below
    // 64 and hits the resting ball.
    play(42);
    EXPECT_TRUE(game.alive);
    EXPECT_EQ(game.blockX, 72);
    pass();
    EXPECT_FALSE(game.alive);
    EXPECT_EQ(game.blockX, 58);
}

struct SinglePress {
    int pass;
    bool clears;
};

void PrintTo(const SinglePress& c, std::ostream* out) {
    *out << '{' << c.pass << ", " << std::boolalpha << c.clears << '}';
}

class SinglePressClears : public JumperRules, public ::testing::WithParamInterface<SinglePress> {};

// The block is within reach on passes 43 to 47, at x 58 down to 2. A jump pressed on pass p has
// the ball at 420 or higher up from p + 1 to p + 28. So p must be at most 42, and at least 19;
// pressed on 18, the ball is down at 425 on pass 47.
TEST_P(SinglePressClears, OnlyFromTheNineteenthToTheFortySecondPass) {
    play(48, {GetParam().pass});
    EXPECT_EQ(game.alive, GetParam().clears);
    if (GetParam().clears) {
        EXPECT_EQ(game.score, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(PressPasses, SinglePressClears,
                         ::testing::Values(SinglePress{1, false}, SinglePress{18, false}, SinglePress{19, true},
                                           SinglePress{30, true}, SinglePress{42, true}, SinglePress{43, false}));

TEST_F(JumperRules, ClearedBlockScoresCheersAndReturnsWithTheFirstRandomGap) {
    // Pass 47 leaves the block at x 2, one step short of scoring.
    play(47, {30});
    EXPECT_EQ(game.score, 0);
    pass();
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.blockX, -12);
    EXPECT_EQ(game.cheerTimer, 24);  // drawn centred on x 400 - 24 * 3 = 328
    pass();
    EXPECT_EQ(game.blockX, -26);
    pass();
    EXPECT_EQ(game.blockX, kBlockStartXPx - 20);  // back at 640 on the 50th pass
    // 41 stands for the generator's first number after seed 1; the gap comes to 66 and has lost
    // one by the end of the pass.
    EXPECT_EQ(game.gapCounter, 41 % 25 + 50 - 1);
    // Cleared on return, so that the block can score again.
    EXPECT_FALSE(game.blockScored);

    int cheerPasses = 3;  // passes 48 to 50
    while (game.cheerTimer > 0) {
        EXPECT_GE(game.cheerTimer, 1);
        pass();
        // Passes 48 to 50 show 24, 23 and 22; the loop adds 21 down to 1 and leaves out the pass
        // that reaches 0.
        if (game.cheerTimer > 0) ++cheerPasses;
    }
    EXPECT_EQ(cheerPasses, 24);  // the last one at cheerTimer 1, centred on x 397
}

struct CollisionCase {
    int ballY;
    int blockXAfterMove;
    bool hits;
};

void PrintTo(const CollisionCase& c, std::ostream* out) {
    *out << '{' << c.ballY << ", " << c.blockXAfterMove << ", " << std::boolalpha << c.hits << '}';
}

class Collision : public JumperRules, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(Collision, OnlyALowBallAndABlockStrictlyBetweenZeroAndSixtyFour) {
    game.ballY = GetParam().ballY;
    // At score 0 a pass moves the block 14 before testing for a hit, so the test sees the x in the
    // table.
    game.blockX = GetParam().blockXAfterMove + 14;
    pass();
    EXPECT_EQ(game.alive, !GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Collision,
                         ::testing::Values(CollisionCase{440, 0, false}, CollisionCase{440, 1, true},
                                           CollisionCase{440, 63, true}, CollisionCase{440, 64, false},
                                           CollisionCase{420, 30, false}, CollisionCase{421, 30, true}));

TEST_F(JumperRules, BlockAtExactlyZeroIsNotScoredYet) {
    // Scoring needs an x below zero, as with -12 after a cleared block.
    game.blockX = 14;
    pass();
    EXPECT_EQ(game.blockX, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.blockScored);
}

TEST_F(JumperRules, BlockWhoseGapRanOutReturnsWithoutScoring) {
    // The step alone would take the block to -4, where it would score, but the gap running out in
    // the same pass sends it back first.
    game.gapCounter = 1;
    game.blockX = 10;
    pass();
    EXPECT_EQ(game.blockX, 640);
    EXPECT_EQ(game.score, 0);
}

struct SpeedCase {
    int score;
    int stepPx;
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << '{' << c.score << ", " << c.stepPx << '}'; }

class BlockSpeed : public JumperRules, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(BlockSpeed, RisesOnePixelEveryThreePoints) {
    game.score = GetParam().score;
    game.blockX = 600;
    pass();
    // The step is 14 + score / 3 in whole numbers: 5 gives 15, and 53 gives 14 + 17 = 31.
    EXPECT_EQ(600 - game.blockX, GetParam().stepPx);
}

INSTANTIATE_TEST_SUITE_P(Scores, BlockSpeed,
                         ::testing::Values(SpeedCase{0, 14}, SpeedCase{2, 14}, SpeedCase{3, 15}, SpeedCase{5, 15},
                                           SpeedCase{6, 16}, SpeedCase{53, 31}));

// The rules run on whether or not the ball survives, so a long run with no
// key sees every block go by.
TEST_F(JumperRules, ScoreClimbsToFiftyThreeAndNeverPastIt) {
    int previousScore = 0;
    for (int i = 0; i < 200000; ++i) {
        pass();
        // ASSERT rather than EXPECT, so a broken rule stops the run at its first failure.
        ASSERT_GE(game.score, previousScore);
        ASSERT_LE(game.score, 53);
        ASSERT_GE(game.cheerTimer, 0);
        previousScore = game.score;
    }
    // The bound in the loop would also hold for a score that stuck early, so the end value is
    // checked too.
    EXPECT_EQ(game.score, 53);
}

TEST_F(JumperRules, SpentCountersRestAtZeroInsteadOfRunningTowardsOverflow) {
    game.cheerTimer = 0;
    game.gapCounter = 0;
    game.blockX = 1000000;  // far enough not to come back during the run
    // A thousand steps of 14 leave the block near 986000, so no score or return restarts a
    // counter.
    play(1000);
    EXPECT_EQ(game.cheerTimer, 0);
    EXPECT_EQ(game.gapCounter, 0);
}

}  // namespace
}  // namespace hopscorch
