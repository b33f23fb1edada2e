#pragma once
// The games' real tick source (common/tick_source.h) for the thread tests,
// with every tick it delivers counted, so that a test can hold the ticks its
// loop took and the ticks still pending against the ticks delivered. Thread
// tests link it through add_thread_test(), which has the linker route the
// source's calls of tickHandler through the count.

#include <functional>

// Runs the tick source at ticksPerSecond for the given seconds while
// runLoopPass runs again and again on this thread; stops the source and
// returns how many ticks it delivered, or -1 when it would not start.
int deliverTicksWhile(int ticksPerSecond, double seconds, const std::function<void()>& runLoopPass);
