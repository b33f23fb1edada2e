// Whole walks fed one step at a time from a script of held keys: the course
// can be walked to the flag, and each kind of pit ends the walk.

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "course.h"
#include "course_fixture.h"

namespace ridgewalk {
namespace {

struct Segment {
    Keys keys;
    int steps;
};

struct Playthrough {
    const char* name;
    std::vector<Segment> script;
    const char* message;
    int finalColumn;  // under the walker's centre line
    int finalWalkerY;
};

void PrintTo(const Playthrough& c, std::ostream* out) { *out << c.name; }

class Playthroughs : public CourseFixture, public ::testing::WithParamInterface<Playthrough> {
protected:
    // What holds after every step that goes on. The feet may end a step below
    // the top of a column just moved onto; the next step's landing lifts them.
    void expectSettledState(int stepNumber) {
        ASSERT_GE(course.scrollX, 0) << "step " << stepNumber;
        ASSERT_GE(course.speedX, -3) << "step " << stepNumber;
        ASSERT_LE(course.speedX, 3) << "step " << stepNumber;
        ASSERT_LT(course.groundHeight() - course.walkerY, 32) << "step " << stepNumber;
    }
};

TEST_P(Playthroughs, ScriptEndsWithItsMessageWhereExpected) {
    int stepNumber = 0;
    StepOutcome outcome{true, ""};
    for (const Segment& segment : GetParam().script) {
        for (int i = 0; i < segment.steps && outcome.goesOn; ++i) {
            outcome = step(segment.keys);
            ++stepNumber;
            if (outcome.goesOn) expectSettledState(stepNumber);
        }
    }
    ASSERT_FALSE(outcome.goesOn) << "the script ran out at walkerX " << course.walkerX;
    EXPECT_EQ(outcome.message, GetParam().message);
    EXPECT_EQ((course.walkerX + kWalkerHalfWidthPx) / kColumnWidthPx, GetParam().finalColumn);
    EXPECT_EQ(course.walkerY, GetParam().finalWalkerY);
}

// Hopping with Right and Space held takes the walker up the first staircase,
// down again and onto the plateau by step 324; from there each pit needs a
// take-off from near its edge.
const Segment kHopOntoThePlateau{kSpaceRight, 324};
const Segment kWalkToThePlateauEdge{kRight, 54};

INSTANTIATE_TEST_SUITE_P(
    Scripts, Playthroughs,
    ::testing::Values(Playthrough{"AllThePitsJumpedToTheFlag",
                                  {kHopOntoThePlateau,
                                   kWalkToThePlateauEdge,
                                   {kSpaceRight, 94},    // over the first two pits, landing before the last
                                   {kRight, 20},         // to its edge
                                   {kSpaceRight, 200}},  // over it and up the last staircase
                                  "Win!",
                                  57,
                                  288},
                      Playthrough{"OffThePlateauIntoTheFirstPit", {kHopOntoThePlateau, {kRight, 200}}, "Lose!", 38, 54},
                      Playthrough{"WalkingIntoTheSecondPit",
                                  {kHopOntoThePlateau, kWalkToThePlateauEdge, {kSpaceRight, 33}, {kRight, 200}},
                                  "Lose!",
                                  44,
                                  62},
                      Playthrough{"WalkingIntoTheNarrowPit",
                                  {kHopOntoThePlateau, kWalkToThePlateauEdge, {kSpaceRight, 94}, {kRight, 200}},
                                  "Lose!",
                                  49,
                                  62}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridgewalk
