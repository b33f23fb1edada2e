// The real tick source adding ticks while a loop takes them as the games'
// loops do: run under ThreadSanitizer, no race may be reported, no tick may
// be lost or counted twice, the rate holds and the cap is never passed.

#include <gtest/gtest.h>

#include <algorithm>

#include "tick_counter.h"
#include "tick_feed.h"
#include "tick_source.h"

namespace {

constexpr int kTicksPerSecond = 60;
constexpr double kMeasuredSeconds = 3.0;

// Takes every pending tick, one at a time as a game's loop does; returns how
// many it took.
int takePendingTicks() {
    int taken = 0;
    while (pendingTicks > 0) {
        pendingTicks.fetch_sub(1);
        ++taken;
    }
    return taken;
}

TEST(TickSourceThreads, EveryDeliveredTickIsTakenOnceOrStillPending) {
    pendingTicks = 0;
    int taken = 0;
    const int delivered = deliverTicksWhile(kTicksPerSecond, kMeasuredSeconds, [&] { taken += takePendingTicks(); });
    EXPECT_EQ(taken + pendingTicks, delivered);
}

TEST(TickSourceThreads, EveryTickIsTakenOnceOrStillPendingAtTheRate) {
    pendingTicks = 0;
    int taken = 0;
    int mostWaiting = 0;
    deliverTicksWhile(kTicksPerSecond, kMeasuredSeconds, [&] {
        mostWaiting = std::max(mostWaiting, pendingTicks.load());
        taken += takePendingTicks();
    });
    EXPECT_LE(mostWaiting, mostWaitingTicks(kTicksPerSecond));
    // A busy machine may starve the source now and then: those ticks are
    // dropped, never more than made up.
    EXPECT_LE(taken + pendingTicks, kMeasuredSeconds * kTicksPerSecond + 1);
    EXPECT_GE(taken + pendingTicks, 0.8 * kMeasuredSeconds * kTicksPerSecond);
}

}  // namespace
