// The tick counter with Allegro's real timer thread adding ticks while the
// loop takes them: run under ThreadSanitizer, no race may be reported, and
// every tick delivered must run as exactly one logic step.

#include <allegro.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "course.h"
#include "walk_loop.h"
#include "x_session.h"

namespace {

constexpr double kMeasuredSeconds = 3.0;
constexpr int kGravityPxPerStep = 2;

std::atomic<int> ticksDelivered{0};

void countingTickHandler() {
    tickHandler();
    ++ticksDelivered;
}

TEST(WalkLoopThreads, EveryDeliveredTickRunsAsExactlyOneStep) {
    e2e::XServer server;  // Allegro's timer starts only with a system driver, which needs X
    setenv("DISPLAY", server.display().c_str(), 1);
    ASSERT_EQ(allegro_init(), 0) << allegro_error;
    ASSERT_EQ(install_timer(), 0);
    set_color_depth(32);
    BITMAP* backBuffer = create_bitmap(640, 480);
    BITMAP* shown = create_bitmap(640, 480);

    // High in the air the walker falls for the whole run, gaining 2 px of
    // downward speed each step: its speed counts the steps run.
    Course course;
    course.walkerY = 1'000'000'000;
    pendingTicks = 0;
    ASSERT_EQ(install_int_ex(countingTickHandler, BPS_TO_TIMER(kTicksPerSecond)), 0);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kMeasuredSeconds))
        ASSERT_TRUE(runLoopPass(course, backBuffer, shown));
    remove_int(countingTickHandler);

    const int stepsRun = -course.speedY / kGravityPxPerStep;
    EXPECT_EQ(stepsRun + pendingTicks, ticksDelivered.load());
    EXPECT_NEAR(ticksDelivered.load(), kMeasuredSeconds * kTicksPerSecond, 0.2 * kMeasuredSeconds * kTicksPerSecond);
    RecordProperty("ticks", ticksDelivered.load());

    destroy_bitmap(backBuffer);
    destroy_bitmap(shown);
    allegro_exit();
}

}  // namespace
