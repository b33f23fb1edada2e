#include "pass_clock.h"

#include <algorithm>
#include <ctime>

namespace raymaze {
namespace {

constexpr std::uint64_t kMillisecondsPerSecond = 1000;
constexpr std::uint64_t kNanosecondsPerMillisecond = 1000000;

}  // namespace

std::uint32_t readMillisecondClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::uint64_t ms =
        static_cast<std::uint64_t>(now.tv_sec) * kMillisecondsPerSecond + now.tv_nsec / kNanosecondsPerMillisecond;
    return static_cast<std::uint32_t>(ms);  // keeps the low 32 bits: the count wraps
}

float passSeconds(std::uint32_t previousMs, std::uint32_t nowMs) {
    std::uint32_t elapsedMs = nowMs - previousMs;  // modulo 2^32: a wrap gives the true short length
    float seconds =
        static_cast<float>(elapsedMs / static_cast<double>(kMillisecondsPerSecond));  // in double, then float
    return std::min(seconds, kLongestCatchUpSeconds);
}

}  // namespace raymaze
