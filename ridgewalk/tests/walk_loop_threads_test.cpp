// The games' real tick source adding ticks while the walk's loop takes them:
// run under ThreadSanitizer, no race may be reported, and every tick
// delivered must run as exactly one logic step.

#include <allegro.h>
#include <gtest/gtest.h>

#include "course.h"
#include "frame.h"
#include "tick_feed.h"
#include "walk_loop.h"

namespace ridgewalk {
namespace {

constexpr double kMeasuredSeconds = 3.0;

TEST(WalkLoopThreads, EveryDeliveredTickRunsAsExactlyOneStep) {
    BITMAP* backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);

    // High in the air the walker falls for the whole run, gaining kGravityPxPerStep
    // of downward speed each step: its speed counts the steps run.
    Course course;
    course.walkerY = 1'000'000'000;
    pendingTicks = 0;
    bool walkWentOn = true;
    const int delivered = deliverTicksWhile(kLogicTicksPerSecond, kMeasuredSeconds, [&] {
        walkWentOn = runLoopPass(course, backBuffer, [](BITMAP*) {}) && walkWentOn;
    });

    EXPECT_TRUE(walkWentOn);
    const int stepsRun = -course.speedY / kGravityPxPerStep;
    EXPECT_EQ(stepsRun + pendingTicks, delivered);
    EXPECT_NEAR(delivered, kMeasuredSeconds * kLogicTicksPerSecond, 0.2 * kMeasuredSeconds * kLogicTicksPerSecond);

    destroy_bitmap(backBuffer);
}

}  // namespace
}  // namespace ridgewalk
