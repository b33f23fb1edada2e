#pragma once
// The millisecond clock that times each pass of the frame loop, and the
// seconds a pass hands to the walker.

#include <cstdint>

#include "catch_up.h"

namespace raymaze {

// A count of milliseconds that wraps at 2^32.
std::uint32_t readMillisecondClock();

// The seconds between two clock readings, also across a wrap of the count,
// capped at kLongestCatchUpSeconds: a stall must not carry the walker
// through a wall in one step.
float passSeconds(std::uint32_t previousMs, std::uint32_t nowMs);

}  // namespace raymaze
