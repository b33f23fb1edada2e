// Prints what its clocks say, whole seconds of the wall clock and of the
// monotonic clock, a line at a time for a while: the program that the fake
// wall clock's test runs under that clock.

#include <time.h>

#include <cstdio>

namespace {

constexpr int kLines = 400;
constexpr long kPauseNs = 50'000'000;

}  // namespace

int main() {
    for (int line = 0; line < kLines; ++line) {
        timespec wall{}, monotonic{};
        clock_gettime(CLOCK_REALTIME, &wall);
        clock_gettime(CLOCK_MONOTONIC, &monotonic);
        std::printf("%lld %lld\n", static_cast<long long>(wall.tv_sec), static_cast<long long>(monotonic.tv_sec));
        // The test reads the lines while this runs.
        std::fflush(stdout);
        const timespec pause{0, kPauseNs};
        nanosleep(&pause, nullptr);
    }
    return 0;
}
