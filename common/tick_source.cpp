#include "tick_source.h"

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

class SystemMonotonicClock : public MonotonicClock {
public:
    std::int64_t nowNs() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
    }
    // A relative sleep, measured from a fresh reading against the next fixed
    // deadline: it keeps the deadlines' rate, and a clock stepped back while
    // it sleeps (as libfaketime steps it) cannot stretch it.
    void sleepNs(std::int64_t durationNs) override {
        const timespec duration{static_cast<time_t>(durationNs / kNanosecondsPerSecond),
                                static_cast<long>(durationNs % kNanosecondsPerSecond)};
        clock_nanosleep(CLOCK_MONOTONIC, 0, &duration, nullptr);
    }
};

// Tick n's deadline after the start, split so that no product overflows
// however long the game runs.
std::int64_t deadlineAfterStartNs(std::int64_t tick, int ticksPerSecond) {
    return tick / ticksPerSecond * kNanosecondsPerSecond +
           tick % ticksPerSecond * kNanosecondsPerSecond / ticksPerSecond;
}

// The last tick whose deadline is at or before this moment after the start.
std::int64_t lastTickDue(std::int64_t sinceStartNs, int ticksPerSecond) {
    std::int64_t tick = sinceStartNs / kNanosecondsPerSecond * ticksPerSecond +
                        sinceStartNs % kNanosecondsPerSecond * ticksPerSecond / kNanosecondsPerSecond;
    // The division above rounds; the deadlines decide.
    while (deadlineAfterStartNs(tick + 1, ticksPerSecond) <= sinceStartNs) ++tick;
    while (tick > 0 && deadlineAfterStartNs(tick, ticksPerSecond) > sinceStartNs) --tick;
    return tick;
}

std::atomic<bool> sourceRunning{false};
pthread_t sourceThread;
int sourceTicksPerSecond = 0;

void* runOnSystemClock(void*) {
    runTickSource(systemMonotonicClock(), sourceTicksPerSecond, sourceRunning);
    return nullptr;
}

}  // namespace

MonotonicClock& systemMonotonicClock() {
    static SystemMonotonicClock clock;
    return clock;
}

void runTickSource(MonotonicClock& clock, int ticksPerSecond, const std::atomic<bool>& keepRunning) {
    const int mostWaiting = mostWaitingTicks(ticksPerSecond);
    std::int64_t startNs = clock.nowNs();
    std::int64_t lastTick = 0;
    while (keepRunning) {
        std::int64_t sinceStartNs = clock.nowNs() - startNs;
        // Earlier than a deadline already past: the clock went back (never
        // the kernel's, but libfaketime's does), and the next deadline would
        // hold the ticks back by the whole step. They start again from here.
        if (sinceStartNs < deadlineAfterStartNs(lastTick, ticksPerSecond)) {
            startNs += sinceStartNs;
            sinceStartNs = 0;
            lastTick = 0;
        }
        const std::int64_t due = lastTickDue(sinceStartNs, ticksPerSecond) - lastTick;
        // The loop only takes ticks away while this reads, so the room
        // never shrinks below what is added.
        const std::int64_t room = std::max(0, mostWaiting - pendingTicks.load());
        for (std::int64_t tick = 0; tick < std::min(due, room); ++tick) tickHandler();
        // Ticks past the room are dropped, not owed.
        lastTick += due;
        clock.sleepNs(deadlineAfterStartNs(lastTick + 1, ticksPerSecond) - sinceStartNs);
    }
}

bool startTickSource(int ticksPerSecond, char* reason, std::size_t reasonSize) {
    sourceTicksPerSecond = ticksPerSecond;
    sourceRunning = true;
    const int error = pthread_create(&sourceThread, nullptr, runOnSystemClock, nullptr);
    if (error == 0) return true;
    sourceRunning = false;
    std::snprintf(reason, reasonSize, "cannot start the tick thread: %s", std::strerror(error));
    return false;
}

void stopTickSource() {
    if (!sourceRunning.exchange(false)) return;
    pthread_join(sourceThread, nullptr);
}
