/*
 * Counts timer ticks atomically, so none is lost between threads.
 */
#include "tick_counter.h"

std::atomic<int> pendingTicks{0};

void tickHandler() { pendingTicks.fetch_add(1); }
