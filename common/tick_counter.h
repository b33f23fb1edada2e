#pragma once
// The logic tick counter of the games that run on a timer: Allegro's timer
// thread counts ticks into it and the game's loop runs one logic step for
// each tick it takes away.

#include <atomic>

// Ticks counted and not yet run as logic steps. The timer thread adds, the
// loop takes away, each in one atomic read-modify-write.
extern std::atomic<int> pendingTicks;

// The timer handler: only counts.
void tickHandler();
