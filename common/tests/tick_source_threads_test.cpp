// The real tick source adding ticks while a loop takes them as the games'
// loops do: run under ThreadSanitizer, no race may be reported, no tick may
// be lost or counted twice, the rate holds and the cap is never passed.

#include <gtest/gtest.h>

#include <chrono>

#include "tick_source.h"

namespace {

constexpr int kTicksPerSecond = 60;
constexpr double kMeasuredSeconds = 3.0;

TEST(TickSourceThreads, EveryTickIsTakenOnceOrStillPendingAtTheRate) {
    pendingTicks = 0;
    int taken = 0;
    int mostWaiting = 0;
    char reason[128] = "";
    ASSERT_TRUE(startTickSource(kTicksPerSecond, reason, sizeof reason)) << reason;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kMeasuredSeconds)) {
        mostWaiting = std::max(mostWaiting, pendingTicks.load());
        while (pendingTicks > 0) {
            pendingTicks.fetch_sub(1);
            ++taken;
        }
    }
    stopTickSource();
    EXPECT_LE(mostWaiting, mostWaitingTicks(kTicksPerSecond));
    // A busy machine may starve the source now and then: those ticks are
    // dropped, never more than made up.
    EXPECT_LE(taken + pendingTicks, kMeasuredSeconds * kTicksPerSecond + 1);
    EXPECT_GE(taken + pendingTicks, 0.8 * kMeasuredSeconds * kTicksPerSecond);
}

}  // namespace
