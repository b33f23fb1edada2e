#pragma once
// The tick source of the games that run on a timer: a thread of its own
// that calls tickHandler at a fixed rate by the monotonic clock, which no
// correction of the wall clock moves. Tick n is due at start + n / rate, a
// deadline fixed in advance, so late wake-ups never add up to drift: a
// minute holds exactly 60 × rate ticks.
//
// A stall is not made up: however long the process was stopped or starved,
// or however far its clock leapt, at most mostWaitingTicks(rate) ticks wait
// in pendingTicks, and the ticks after it fall due one period apart again.
// Ordinary play never lets that many wait.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "catch_up.h"
#include "tick_counter.h"

// The ticks that cover kLongestCatchUpSeconds, rounded up: 8 at 30 ticks a
// second, 15 at 60.
constexpr int mostWaitingTicks(int ticksPerSecond) {
    const float ticks = kLongestCatchUpSeconds * ticksPerSecond;
    const int whole = static_cast<int>(ticks);
    return whole < ticks ? whole + 1 : whole;
}

// The clock that the source reads and sleeps by, injected by tests.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowNs() = 0;
    // Sleeps for about this long; it may return early (a signal).
    virtual void sleepNs(std::int64_t durationNs) = 0;
};

// CLOCK_MONOTONIC.
MonotonicClock& systemMonotonicClock();

// Calls tickHandler ticksPerSecond times a second by the clock until
// keepRunning is false, never while mostWaitingTicks are waiting in
// pendingTicks. Runs on the calling thread.
void runTickSource(MonotonicClock& clock, int ticksPerSecond, const std::atomic<bool>& keepRunning);

// Runs the source on the system's monotonic clock in a thread of its own.
// When the thread cannot start it returns false, with nothing started, and
// writes the reason into reason (e.g. allegro_error).
bool startTickSource(int ticksPerSecond, char* reason, std::size_t reasonSize);
// Ends that thread and waits for it; nothing is done when none runs.
void stopTickSource();
