#pragma once
// The millisecond clock that times each pass of the frame loop, and the
// seconds a pass hands to the walker.

#include <cstdint>

namespace raymaze {

// The longest pass the walker is moved by: a stall (a window drag, a
// suspended machine) must not carry it through a wall in one step.
constexpr float kLongestPassSeconds = 0.25f;

// A count of milliseconds that wraps at 2^32.
std::uint32_t readMillisecondClock();

// The seconds between two clock readings, also across a wrap of the count,
// capped at kLongestPassSeconds.
float passSeconds(std::uint32_t previousMs, std::uint32_t nowMs);

}  // namespace raymaze
