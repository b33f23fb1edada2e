// The tick counter with Allegro's real timer thread adding ticks while a loop
// takes them as the games' loops do: run under ThreadSanitizer, no race may
// be reported, and no tick may be lost or counted twice.

#include <allegro.h>
#include <gtest/gtest.h>

#include "tick_counter.h"
#include "timer_thread.h"

namespace {

constexpr int kLogicTicksPerSecond = 60;
constexpr double kMeasuredSeconds = 3.0;

TEST(TickCounterThreads, EveryDeliveredTickIsTakenOnceOrStillPending) {
    AllegroTimerThread timer;
    ASSERT_TRUE(timer.started()) << allegro_error;
    pendingTicks = 0;
    int taken = 0;
    const int delivered =
        AllegroTimerThread::deliverTicksWhile(tickHandler, kLogicTicksPerSecond, kMeasuredSeconds, [&] {
            while (pendingTicks > 0) {
                pendingTicks.fetch_sub(1);
                ++taken;
            }
        });
    EXPECT_EQ(taken + pendingTicks, delivered);
    EXPECT_NEAR(delivered, kMeasuredSeconds * kLogicTicksPerSecond, 0.2 * kMeasuredSeconds * kLogicTicksPerSecond);
}

}  // namespace
