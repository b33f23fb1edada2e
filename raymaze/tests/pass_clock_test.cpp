/*
 * Checks passSeconds against a table of millisecond readings, and readMillisecondClock against a
 * real sleep. The table covers ordinary passes, a counter that wraps and gaps beyond 250 ms.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "pass_clock.h"

namespace raymaze {
namespace {

struct Pass {
    std::uint32_t previousMs;
    std::uint32_t nowMs;
    float seconds;
};

// GoogleTest calls this to show the parameter in a failure message.
void PrintTo(const Pass& p, std::ostream* out) {
    *out << '{' << p.previousMs << ", " << p.nowMs << ", " << p.seconds << '}';
}

class PassSeconds : public ::testing::TestWithParam<Pass> {};

TEST_P(PassSeconds, IsTheTrueLengthUpToAQuarterSecond) {
    EXPECT_EQ(passSeconds(GetParam().previousMs, GetParam().nowMs), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Passes, PassSeconds,
                         ::testing::Values(Pass{1000, 1040, 0.04f},  // 40 / 1000.0 in double, then float
                                           Pass{1000, 1000, 0.0f}, Pass{1000, 1017, 0.017f},
                                           Pass{0xFFFFFFF0u, 0x00000018u, 0.04f},  // the count wrapped during the pass
                                           Pass{0, 250, 0.25f},
                                           Pass{0, 251, 0.25f},  // a stall is cut to a quarter second
                                           Pass{0, 60000, 0.25f},
                                           Pass{1, 0, 0.25f}));  // almost 2^32 ms, not a negative time

TEST(MillisecondClock, CountsForwardInMilliseconds) {
    std::uint32_t before = readMillisecondClock();
    timespec pause{0, 30000000};
    nanosleep(&pause, nullptr);
    // Unsigned subtraction gives the right length even if the counter wraps between the readings,
    // as 0x18 - 0xFFFFFFF0 is 40.
    std::uint32_t elapsed = readMillisecondClock() - before;
    EXPECT_GE(elapsed, 30u);
    // The loose upper bound tolerates a busy machine, yet a clock counting microseconds would give
    // at least 30000 and fail.
    EXPECT_LT(elapsed, 5000u);
}

}  // namespace
}  // namespace raymaze
