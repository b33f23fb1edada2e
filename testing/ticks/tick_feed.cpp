/*
 * Runs the real tick source beside a test's loop and counts the ticks at the handler itself. The
 * linker sends calls of tickHandler to the wrapper here, which passes each one on.
 */
#include "tick_feed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "tick_counter.h"
#include "tick_source.h"

namespace {
std::atomic<int> delivered{0};
}  // namespace

// The linker's --wrap=_Z11tickHandlerv (tickHandler, as C++ names it) gives
// these names; they cannot be others.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __real__Z11tickHandlerv();
// Counts after the real handler returns, so a counted tick has already been handled.
extern "C" void __wrap__Z11tickHandlerv() {
    __real__Z11tickHandlerv();
    delivered.fetch_add(1);
}
// NOLINTEND(bugprone-reserved-identifier)

int deliverTicksWhile(int ticksPerSecond, double seconds, const std::function<void()>& runLoopPass) {
    // Cleared before the source starts, or ticks of an earlier call would be included.
    delivered = 0;
    char reason[128] = "";
    if (!startTickSource(ticksPerSecond, reason, sizeof reason)) {
        ADD_FAILURE() << reason;
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) runLoopPass();
    stopTickSource();
    return delivered.load();
}
