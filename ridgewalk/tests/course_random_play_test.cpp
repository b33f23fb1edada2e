// A million logic steps of random keys over walk after walk, checking after
// every step what must always hold. SOAK_SEED replays a failing run.

#include <allegro.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "course.h"
#include "course_fixture.h"
#include "soak.h"

namespace ridgewalk {
namespace {

constexpr int kSteps = 1'000'000;
constexpr int kMaxSegmentSteps = 60;

// What the step that ended a walk must have seen: the feet below the losing
// height, or else the walker standing with its box on the last column.
std::string expectedEnding(const Course& course) {
    if (course.walkerY < kLoseHeightPx) return "Lose!";
    bool onLastColumn = course.walkerX / kColumnWidthPx >= course.columnCount - 1;
    return onLastColumn && course.walkerY == course.groundHeight() ? "Win!" : "(no ending)";
}

TEST(CourseRandomPlay, InvariantsHoldEveryStepAndWalksEndOnlyByTheRules) {
    e2e::SeededRun run;
    std::mt19937& player = run.player();

    // Every message box of every walk is recorded; all of them are read at the end.
    std::string messages;
    auto newCourse = [&] {
        auto course = std::make_unique<Course>();
        course->showMessage = [&](const char* text) { messages += text; };
        return course;
    };
    auto course = newCourse();
    std::string expectedMessages;
    int walks = 0, wins = 0;
    Keys keys;
    int segmentLeft = 0;
    for (int step = 1; step <= kSteps; ++step) {
        if (segmentLeft-- == 0) {
            // Mostly rightwards, so that some walks reach the flag.
            keys = {.space = player() % 2 == 0, .left = player() % 5 == 0, .right = player() % 5 < 3};
            segmentLeft = static_cast<int>(player() % kMaxSegmentSteps);
        }
        holdKeys(keys);
        if (!course->update()) {
            std::string ending = expectedEnding(*course);
            ASSERT_NE(ending, "(no ending)") << "step " << step << " walkerX " << course->walkerX;
            expectedMessages += ending;
            wins += ending == "Win!";
            ++walks;
            course = newCourse();
            continue;
        }
        ASSERT_GE(course->scrollX, 0) << "step " << step;
        ASSERT_GE(course->speedX, -3) << "step " << step;
        ASSERT_LE(course->speedX, 3) << "step " << step;
        ASSERT_LT(course->groundHeight() - course->walkerY, 32) << "step " << step;
    }
    holdKeys(kNoKey);
    EXPECT_EQ(messages, expectedMessages);
    EXPECT_GT(walks, 0);
    RecordProperty("walks", walks);
    RecordProperty("wins", wins);
}

}  // namespace
}  // namespace ridgewalk
