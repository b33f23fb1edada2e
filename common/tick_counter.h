#pragma once
// The logic tick counter of the games that run on a timer: the tick source's
// thread (tick_source.h) counts ticks into it and the game's loop runs one
// logic step for each tick it takes away.

#include <atomic>

// Ticks counted and not yet run as logic steps. The tick source adds, the
// loop takes away, each in one atomic read-modify-write.
extern std::atomic<int> pendingTicks;

// What the tick source calls at each tick: only counts.
void tickHandler();
