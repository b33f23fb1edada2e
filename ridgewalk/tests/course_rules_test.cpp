/*
 * Checks the rules of one logic step to the exact pixel and speed. A case writes the walker's
 * place and speed into the course's fields, runs update through the fixture with chosen keys held,
 * and compares the fields afterwards. steps fails on a step that ends the walk, so a case
 * expecting an ending takes its last step with step and reads the outcome. The expected numbers
 * rest on an order within the step: fall or rise, landing, test for the end, and only then jump,
 * walk and scroll.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "course.h"
#include "course_fixture.h"

namespace ridgewalk {
namespace {

using CourseRules = CourseFixture;

// The level ground's columns are 2 units high, at 32 px a unit.
constexpr int kLevelGroundPx = 64;
constexpr int kLevelWalkerX = 300;  // over column 9, in the middle of the level ground

TEST_F(CourseRules, LayoutGivesFiftyEightColumnsFromTheWallToTheFlag) {
    ASSERT_EQ(course.columnCount, 58);
    // The layout string holds one character per column, so its length has to agree with
    // columnCount.
    ASSERT_EQ(std::strlen(courseLayout), 58u);
    const std::vector<int> expected = {9, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                       2, 3, 4, 5, 6, 7, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 1, 1,
                                       2, 2, 2, 2, 1, 1, 2, 2, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(std::vector<int>(course.columnHeights, course.columnHeights + course.columnCount), expected);
    // The walker starts in the air: its centre line, 64 + 16 = 80, is over column 2, whose top is
    // at 64, while its feet are at 288, level with the top of the wall.
    EXPECT_EQ(course.walkerX, 64);
    EXPECT_EQ(course.walkerY, 288);
    EXPECT_EQ(course.groundHeight(), kLevelGroundPx);
}

// The vertical state after one step: the feet's height above the bottom of the world, and the
// speed, positive upwards.
struct Height {
    int walkerY;
    int speedY;
};

// Gravity takes 2 from the speed before the speed is added to the height, so 288 becomes 286, then
// 282. After 14 steps the fall is 2 + 4 + ... + 28 = 210, leaving 78. The next 30 px would reach
// 48, under the ground, so the landing puts the feet on 64 and clears the speed.
TEST_F(CourseRules, FallFromTheStartLandsOnTheFifteenthStep) {
    const Height expected[15] = {{286, -2},  {282, -4},  {276, -6},  {268, -8},  {258, -10},
                                 {246, -12}, {232, -14}, {216, -16}, {198, -18}, {178, -20},
                                 {156, -22}, {132, -24}, {106, -26}, {78, -28},  {64, 0}};
    for (int i = 0; i < 15; ++i) {
        steps(1);
        EXPECT_EQ(course.walkerY, expected[i].walkerY) << "step " << i + 1;
        EXPECT_EQ(course.speedY, expected[i].speedY) << "step " << i + 1;
    }
    EXPECT_EQ(course.walkerX, 64);
    EXPECT_EQ(course.scrollX, 0);
}

TEST_F(CourseRules, StandingWithNoKeyChangesNothing) {
    // Lets the fall from the start finish, so that the loop begins with a standing walker.
    steps(15);
    for (int i = 0; i < 60; ++i) {
        steps(1);
        ASSERT_EQ(course.walkerY, kLevelGroundPx);
        ASSERT_EQ(course.speedY, 0);
        ASSERT_EQ(course.walkerX, 64);
        ASSERT_EQ(course.speedX, 0);
    }
}

// The take-off step only sets the speed; the walker rises on the steps after
// it, 30 px first because it still stands then and gets no gravity.
TEST_F(CourseRules, JumpPeaksTwoHundredFortyUpAndLandsThirtyOneStepsAfterTakeOff) {
    standAt(kLevelWalkerX);
    steps(1, kSpace);
    EXPECT_EQ(course.walkerY, kLevelGroundPx);
    EXPECT_EQ(course.speedY, 30);
    // The shout's place is the walker's centre line, 16 px from its left edge, and 32 px above its
    // feet at take-off.
    EXPECT_EQ(course.shoutX, kLevelWalkerX + 16);
    EXPECT_EQ(course.shoutY, kLevelGroundPx + 32);

    // The first row rises by the full 30 and each later one by 2 less, so the climb is 30 + 28 +
    // ... + 2 = 240, from 64 to 304. Speed 0 holds the height for one more step, and the fall then
    // loses the same 240 px in 15 steps.
    const Height expected[32] = {{94, 30},
                                 {122, 28},
                                 {148, 26},
                                 {172, 24},
                                 {194, 22},
                                 {214, 20},
                                 {232, 18},
                                 {248, 16},
                                 {262, 14},
                                 {274, 12},
                                 {284, 10},
                                 {292, 8},
                                 {298, 6},
                                 {302, 4},
                                 {304, 2},
                                 {304, 0},
                                 {302, -2},
                                 {298, -4},
                                 {292, -6},
                                 {284, -8},
                                 {274, -10},
                                 {262, -12},
                                 {248, -14},
                                 {232, -16},
                                 {214, -18},
                                 {194, -20},
                                 {172, -22},
                                 {148, -24},
                                 {122, -26},
                                 {94, -28},
                                 // back at ground height while still moving down: standing, so the
                                 // next step gets no gravity and the landing stops it
                                 {64, -30},
                                 {64, 0}};
    for (int i = 0; i < 32; ++i) {
        steps(1);
        EXPECT_EQ(course.walkerY, expected[i].walkerY) << "step " << i + 1 << " after take-off";
        EXPECT_EQ(course.speedY, expected[i].speedY) << "step " << i + 1 << " after take-off";
    }
    // The shout's place was fixed at take-off and has not followed the walker through the jump.
    EXPECT_EQ(course.shoutX, kLevelWalkerX + 16);
    EXPECT_EQ(course.shoutY, kLevelGroundPx + 32);
}

// Space need not be released between jumps. The thirty-first step after take-off falls 30 px from
// 94 to exactly 64, which counts as standing, so that same step can set the speed to 30 again.
TEST_F(CourseRules, HeldSpaceJumpsAgainInTheStepThatLands) {
    standAt(kLevelWalkerX);
    steps(1, kSpace);
    steps(30, kSpace);
    EXPECT_EQ(course.walkerY, 94);
    EXPECT_EQ(course.speedY, -28);
    steps(1, kSpace);  // lands at ground height and takes off at once
    EXPECT_EQ(course.walkerY, kLevelGroundPx);
    EXPECT_EQ(course.speedY, 30);
    steps(1, kSpace);
    EXPECT_EQ(course.walkerY, 94);
}

// A run of steps under the same keys; the length of speedsX also sets how many steps are taken.
struct WalkCase {
    const char* name;
    int startSpeedX;
    Keys keys;
    std::vector<int> speedsX;  // after each step
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// struct's bytes.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class Walking : public CourseFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, SpeedChangesByOneUpToThreeAndDecaysWithoutKeys) {
    standAt(kLevelWalkerX);
    // Has to follow standAt, which sets the speed to 0.
    course.speedX = GetParam().startSpeedX;
    int expectedX = kLevelWalkerX;
    for (size_t i = 0; i < GetParam().speedsX.size(); ++i) {
        steps(1, GetParam().keys);
        // The step changes the speed first and moves by the new value: from rest with Right held,
        // x goes 300, 301, 303, 306.
        expectedX += GetParam().speedsX[i];
        EXPECT_EQ(course.speedX, GetParam().speedsX[i]) << "step " << i + 1;
        EXPECT_EQ(course.walkerX, expectedX) << "step " << i + 1;
    }
}

// With both arrows held, Left's change and its limit apply before Right's. From 3 the speed goes
// to 2 and back to 3. From -3, Left can take it no lower and Right makes it -2; the next step goes
// to -3 and back to -2, where it settles.
INSTANTIATE_TEST_SUITE_P(Cases, Walking,
                         ::testing::Values(WalkCase{"RightFromRest", 0, kRight, {1, 2, 3, 3, 3}},
                                           WalkCase{"LeftFromRest", 0, kLeft, {-1, -2, -3, -3, -3}},
                                           WalkCase{"ReleasedAtThree", 3, kNoKey, {2, 1, 0, 0}},
                                           WalkCase{"ReleasedAtMinusThree", -3, kNoKey, {-2, -1, 0, 0}},
                                           WalkCase{"ReleasedAtOne", 1, kNoKey, {0, 0}},
                                           // Left comes before Right, and neither is damped
                                           WalkCase{"BothHeldAtThree", 3, kBothArrows, {3, 3, 3}},
                                           WalkCase{"BothHeldAtMinusThree", -3, kBothArrows, {-2, -2, -2}},
                                           WalkCase{"BothHeldAtRest", 0, kBothArrows, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One horizontal move. A refused move leaves x as it was and sets the speed to 0.
struct MoveCase {
    const char* name;
    int walkerX;
    int walkerY;  // the walker's feet when the step's horizontal move comes
    int speedX;
    Keys keys;
    int expectedX;
    int expectedSpeedX;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class HorizontalMove : public CourseFixture, public ::testing::WithParamInterface<MoveCase> {};

// The walker is put 2 px above the given height with no speed, so that the
// step's gravity brings its feet there just before the horizontal move.
TEST_P(HorizontalMove, EntersAColumnOnlyIfItsTopIsLessThanThirtyTwoAboveTheFeet) {
    const MoveCase& c = GetParam();
    course.walkerX = c.walkerX;
    course.walkerY = c.walkerY;
    // Needs walkerX set already, since the ground height depends on it. A walker at ground height
    // gets no gravity and must not be raised; any other is, so 192 is set as 194 and falls back to
    // 192.
    if (course.walkerY != course.groundHeight()) course.walkerY += 2;
    course.speedX = c.speedX;
    steps(1, c.keys);
    // Confirms that the set-up gave the feet the height on which the case depends.
    EXPECT_EQ(course.walkerY, c.walkerY);
    EXPECT_EQ(course.walkerX, c.expectedX);
    EXPECT_EQ(course.speedX, c.expectedSpeedX);
}

// The column is the one under the centre line after the move. From 655, x 658 puts the centre on
// 674, over column 21, whose top is 96: 96 - 64 = 32 is too high a step. From 816 the centre comes
// to 829, over column 25 with its top at 224, so feet at 192 are stopped and feet at 193 get in.
// At the left end, integer division rounds towards zero, so -31 / 32 still gives column 0 and -32
// / 32 gives -1.
INSTANTIATE_TEST_SUITE_P(Cases, HorizontalMove,
                         ::testing::Values(
                             // column 21 is one unit higher than column 20: standing, it cannot be walked up
                             MoveCase{"StandingBlockedByOneUnitUp", 655, 64, 3, kRight, 655, 0},
                             MoveCase{"StandingUpToTheLastPixelBeforeIt", 652, 64, 3, kRight, 655, 3},
                             // back from level ground towards the top of the staircase, 224 px high
                             MoveCase{"AirborneThirtyTwoBelowItsTopBlocked", 816, 192, -3, kLeft, 816, 0},
                             MoveCase{"AirborneThirtyOneBelowItsTopEnters", 816, 193, -3, kLeft, 813, -3},
                             MoveCase{"StandingWalksDownOffTheTopOfTheStaircase", 815, 224, 3, kRight, 818, 3},
                             MoveCase{"StandingWalksDownOffTheFirstStair", 656, 96, -3, kLeft, 653, -3},
                             // the walls at either end of the course
                             MoveCase{"OntoTheWallFromBelowBlocked", 16, 64, -3, kLeft, 16, 0},
                             MoveCase{"CentreLineAtMinusThirtyOneStillOnColumnZero", -44, 288, -3, kLeft, -47, -3},
                             MoveCase{"CentreLineAtMinusThirtyTwoOffTheCourse", -45, 288, -3, kLeft, -45, 0},
                             MoveCase{"CentreLineOnTheLastPixelOfTheCourse", 1836, 400, 3, kRight, 1839, 3},
                             MoveCase{"CentreLinePastTheEndOfTheCourse", 1837, 400, 3, kRight, 1837, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseRules, AirborneWalkerOverALowerStepLandsOnItsTop) {
    course.walkerX = 655;
    course.walkerY = 100;
    steps(1, kRight);
    EXPECT_EQ(course.walkerX, 656);  // over column 21, 96 px high
    EXPECT_EQ(course.walkerY, 98);
    // Another 4 px down would put the feet at 94, under the column's 96-px top, so the landing
    // lifts them to 96.
    steps(1, kRight);
    EXPECT_EQ(course.walkerY, 96);
    EXPECT_EQ(course.speedY, 0);
    EXPECT_EQ(course.groundHeight(), 96);
}

// Centre line at 671, one pixel short of column 21, which is one unit higher.
TEST_F(CourseRules, RightHeldFromTheStartRestsOnePixelShortOfTheStairs) {
    // Zero means not yet at rest, which is unambiguous because the steps count from 1.
    int firstStepAtRest = 0;
    for (int i = 1; i <= 400; ++i) {
        // The speeds 1, 2 and then 3 for 196 steps add up to 591, which takes x from 64 to 655 at
        // step 198. The next move is refused and clears the speed. From then on each step raises
        // the speed to 1, tries x 656 and is refused again.
        steps(1, kRight);
        if (firstStepAtRest == 0 && course.walkerX == 655 && course.speedX == 0) firstStepAtRest = i;
        if (firstStepAtRest != 0) {
            ASSERT_EQ(course.walkerX, 655) << "step " << i;
            ASSERT_EQ(course.speedX, 0) << "step " << i;
        }
    }
    EXPECT_NE(firstStepAtRest, 0);
    EXPECT_EQ(course.walkerY, kLevelGroundPx);
    // The view keeps the walker's left edge at screen x 320, half of the 640-px frame.
    EXPECT_EQ(course.scrollX, 655 - 320);
}

// The scroll is walkerX - 320, but not below 0. The speeds 1 and 2 take the walker to 320 and 322,
// giving 0 and 2.
TEST_F(CourseRules, ViewStaysAtTheLeftEndUntilTheWalkerPassesTheMiddle) {
    standAt(319);
    steps(1, kRight);
    EXPECT_EQ(course.walkerX, 320);
    EXPECT_EQ(course.scrollX, 0);
    steps(1, kRight);
    EXPECT_EQ(course.walkerX, 322);
    EXPECT_EQ(course.scrollX, 2);
}

// From 64 px a jump peaks at 304, high enough to come down on the 288-px wall
// at the left end; walking on, the walker stops where its centre line would
// leave column 0.
TEST_F(CourseRules, JumpOntoTheWallAndWalkToTheLeftEndOfTheCourse) {
    standAt(32);
    steps(1, kSpaceLeft);
    // The wall refuses the walker until its feet are above 288 - 32 = 256. The jump passes 248 and
    // then 262, so it gets in shortly before the peak and comes down on top.
    steps(60, kLeft);
    EXPECT_EQ(course.walkerY, 288);
    EXPECT_EQ(course.groundHeight(), 288);
    // One pixel further left, the centre line would be at -48 + 16 = -32, outside column 0.
    EXPECT_EQ(course.walkerX, -47);
    EXPECT_EQ(course.speedX, 0);
    // The view stays at 0 even though the walker's x is negative.
    EXPECT_EQ(course.scrollX, 0);
}

TEST_F(CourseRules, FullSpeedJumpFromColumnFiftySixEndsOnTheLastColumn) {
    standAt(1800);
    course.speedX = 3;
    StepOutcome outcome{true, ""};
    int stepsTaken = 0;
    // The limit keeps a walk that never ends from hanging the test; the message check below then
    // fails.
    while (outcome.goesOn && stepsTaken < 100) {
        outcome = step(kSpaceRight);
        ++stepsTaken;
    }
    EXPECT_EQ(outcome.message, "Win!");
    // The walker reaches the course's right end in mid-air and waits there: x 1840 would put the
    // centre line on 1856 = 58 * 32, past the last column.
    EXPECT_EQ(course.walkerX, 1839);
    EXPECT_EQ(course.walkerY, 288);
}

// A walk over the edge of a pit, with the number of steps until it is lost.
struct LoseCase {
    const char* name;
    int walkerX;   // standing, walking right at full speed
    int lastStep;  // the step that shows "Lose!"
    int finalWalkerY;
};

void PrintTo(const LoseCase& c, std::ostream* out) { *out << c.name; }

class Losing : public CourseFixture, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(Losing, WalkingIntoAPitLosesOnceTheFeetAreBelowSixtyFour) {
    standAt(GetParam().walkerX);
    course.speedX = 3;
    // These steps must all go on, so the walk may not be lost any earlier than lastStep.
    steps(GetParam().lastStep - 1, kRight);
    StepOutcome outcome = step(kRight);
    EXPECT_FALSE(outcome.goesOn);
    EXPECT_EQ(outcome.message, "Lose!");
    EXPECT_EQ(course.walkerY, GetParam().finalWalkerY);
}

// The first step walks over the edge with the feet still at their old height, and the fall begins
// in the second. From 64 px that fall reaches 62 at once. From the plateau, 66 is not yet below
// 64, so it takes a sixth falling step, the seventh in all.
INSTANTIATE_TEST_SUITE_P(Pits, Losing,
                         ::testing::Values(LoseCase{"LevelIntoColumn44", 1390, 2,
                                                    62},  // over column 44 after the first step
                                           LoseCase{"LevelIntoColumn49", 1550, 2, 62},
                                           // from the 96-px plateau: 94, 90, 84, 76, 66, 54
                                           LoseCase{"PlateauIntoColumn38", 1199, 7, 54}),
                         [](const auto& info) { return std::string(info.param.name); });

// One step without keys or sideways speed, so walkerX is the same when the test for the win is
// made.
struct WinCase {
    const char* name;
    int walkerX;
    int walkerY;
    bool wins;
};

void PrintTo(const WinCase& c, std::ostream* out) { *out << c.name; }

class Winning : public CourseFixture, public ::testing::WithParamInterface<WinCase> {};

// The walker comes down 2 px in the step; at 290 that puts it on the last
// column's 288-px top.
TEST_P(Winning, OnlyStandingWithTheWholeBoxOnTheLastColumn) {
    course.walkerX = GetParam().walkerX;
    course.walkerY = GetParam().walkerY;
    StepOutcome outcome = step();
    EXPECT_EQ(outcome.goesOn, !GetParam().wins);
    EXPECT_EQ(outcome.message, GetParam().wins ? "Win!" : "");
}

// The box's left edge decides: 1823 / 32 is 56 and 1824 / 32 is 57, the last column. At 1808 the
// centre line is already over that column and the walker lands on it, yet half of its box still
// hangs over column 56.
INSTANTIATE_TEST_SUITE_P(Cases, Winning,
                         ::testing::Values(WinCase{"LandsWithTheBoxHalfOnIt", 1808, 290, false},
                                           WinCase{"LandsOnePixelShort", 1823, 290, false},
                                           WinCase{"LandsWithTheWholeBoxOnIt", 1824, 290, true},
                                           WinCase{"LandsAtTheEndOfTheCourse", 1839, 290, true},
                                           WinCase{"StillAirborneOverIt", 1830, 300, false},
                                           WinCase{"StandingOnIt", 1830, 288, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseRules, LandingShortThenWalkingOntoTheLastColumnWinsTheStepAfterTheMove) {
    course.walkerX = 1823;
    course.walkerY = 290;
    course.speedX = 0;
    // The walker lands on 288 while x is still 1823, so the test for the win fails; only
    // afterwards does the step move it to 1824.
    steps(1, kRight);
    EXPECT_EQ(course.walkerX, 1824);
    EXPECT_EQ(course.walkerY, 288);
    StepOutcome outcome = step(kRight);
    EXPECT_FALSE(outcome.goesOn);
    EXPECT_EQ(outcome.message, "Win!");
    // The win is found before the step's move, so Right no longer changes x.
    EXPECT_EQ(course.walkerX, 1824);
}

// A step that ends the walk, with keys held that would move the walker if the step ran on.
struct EndingCase {
    const char* name;
    int walkerX;
    int walkerY;
    int speedX;
    Keys keys;
    const char* message;
    int finalWalkerY;
    int finalSpeedY;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class EndingStep : public CourseFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingStep, ChangesNothingAfterItsTest) {
    const EndingCase& c = GetParam();
    course.walkerX = c.walkerX;
    course.walkerY = c.walkerY;
    course.speedX = c.speedX;
    // Marker values that the step would overwrite if it went on: the scroll for x 1393, for
    // example, would be 1073.
    course.scrollX = 777;
    course.shoutX = 11;
    course.shoutY = 22;
    StepOutcome outcome = step(c.keys);
    EXPECT_FALSE(outcome.goesOn);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(course.walkerY, c.finalWalkerY);
    // The vertical speed is settled before the test, so it may change: -2 for the fall into the
    // pit, 0 for the standing winner, where a jump would have left 30.
    EXPECT_EQ(course.speedY, c.finalSpeedY);
    EXPECT_EQ(course.walkerX, c.walkerX);
    EXPECT_EQ(course.speedX, c.speedX);
    EXPECT_EQ(course.scrollX, 777);
    EXPECT_EQ(course.shoutX, 11);
    EXPECT_EQ(course.shoutY, 22);
}

// At 1393 the centre line, 1409, is just over column 44, so the feet drop from 64 to 62 and the
// walk is lost. At 1830 the walker already stands on the last column with its whole box.
INSTANTIATE_TEST_SUITE_P(Messages, EndingStep,
                         ::testing::Values(EndingCase{"Lose", 1393, 64, 3, kSpaceRight, "Lose!", 62, -2},
                                           EndingCase{"Win", 1830, 288, -3, kSpaceLeft, "Win!", 288, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridgewalk
