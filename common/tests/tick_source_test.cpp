// The tick source on a simulated monotonic clock: its rate over a minute,
// what a stall or a clock stepped back leaves waiting, and, on the real
// clock, which clocks it reads.

#include <gtest/gtest.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "tick_source.h"

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
constexpr std::int64_t kStartNs = 123'456'789;  // monotonic clocks start anywhere
constexpr std::int64_t kSecondsPerDay = 86'400;

// Time passes only when the source sleeps; then the world gets a turn
// (a loop takes ticks, the process stalls, the clock steps). Once the
// clock reaches its end the source is stopped after it has read it.
class SimulatedClock : public MonotonicClock {
public:
    SimulatedClock(std::int64_t endNs, std::atomic<bool>& keepRunning) : endNs(endNs), keepRunning_(keepRunning) {}

    std::int64_t nowNs() override {
        if (nowNs_ >= endNs) keepRunning_ = false;
        return nowNs_;
    }
    void sleepNs(std::int64_t durationNs) override {
        EXPECT_GT(durationNs, 0);
        nowNs_ = std::min(nowNs_ + durationNs + oversleepNs, endNs);
        if (whileAsleep) whileAsleep(*this);
    }

    std::int64_t nowNs_ = kStartNs;
    std::int64_t endNs;
    std::int64_t oversleepNs = 0;  // how late each wake-up comes
    std::function<void(SimulatedClock&)> whileAsleep;

private:
    std::atomic<bool>& keepRunning_;
};

int takeAllWaiting() { return pendingTicks.exchange(0); }

struct RateCase {
    int ticksPerSecond;
    std::int64_t oversleepNs;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << '{' << c.ticksPerSecond << ", " << c.oversleepNs << '}'; }

class TickSourceRate : public ::testing::TestWithParam<RateCase> {};

// Late wake-ups, even later than a period, cost no tick: the deadlines are fixed.
TEST_P(TickSourceRate, AMinuteHoldsExactlySixtyTimesTheRate) {
    const RateCase c = GetParam();
    pendingTicks = 0;
    std::atomic<bool> keepRunning{true};
    SimulatedClock clock(kStartNs + 60 * kNsPerSecond, keepRunning);
    clock.oversleepNs = c.oversleepNs;
    int taken = 0;
    clock.whileAsleep = [&](SimulatedClock&) { taken += takeAllWaiting(); };
    runTickSource(clock, c.ticksPerSecond, keepRunning);
    EXPECT_EQ(taken + pendingTicks, 60 * c.ticksPerSecond);
    pendingTicks = 0;
}

INSTANTIATE_TEST_SUITE_P(RatesAndLateWakeUps, TickSourceRate,
                         ::testing::Values(RateCase{30, 0}, RateCase{60, 0}, RateCase{30, 7'000'000},
                                           RateCase{60, 7'000'000}, RateCase{30, 50'000'000},
                                           RateCase{60, 50'000'000}));

TEST(TickSource, MostWaitingTicksCoverAQuarterSecond) {
    EXPECT_EQ(mostWaitingTicks(30), 8);
    EXPECT_EQ(mostWaitingTicks(60), 15);
}

struct StallCase {
    int ticksPerSecond;
    std::int64_t stallNs;  // forwards: the process stopped, or its clock leapt; backwards: stepped back
};

void PrintTo(const StallCase& c, std::ostream* out) { *out << '{' << c.ticksPerSecond << ", " << c.stallNs << '}'; }

class TickSourceStall : public ::testing::TestWithParam<StallCase> {};

// One second of play, the stall (the loop takes nothing while it lasts),
// then two seconds more: when the loop comes back at most mostWaitingTicks
// wait, and afterwards the ticks come at the rate again.
TEST_P(TickSourceStall, LeavesAtMostTheCapWaitingAndThenKeepsTheRate) {
    const StallCase c = GetParam();
    pendingTicks = 0;
    std::atomic<bool> keepRunning{true};
    const std::int64_t stallAtNs = kStartNs + kNsPerSecond;
    SimulatedClock clock(stallAtNs + kNsPerSecond, keepRunning);
    bool stalled = false;
    int waitingAfterStall = -1;
    std::int64_t resumedAtNs = 0;
    int takenAfterResume = 0;
    clock.whileAsleep = [&](SimulatedClock& simulated) {
        if (!stalled && simulated.nowNs_ >= stallAtNs) {
            stalled = true;
            simulated.nowNs_ += c.stallNs;
            resumedAtNs = simulated.nowNs_;
            simulated.endNs = resumedAtNs + 3 * kNsPerSecond;
            return;
        }
        if (stalled && waitingAfterStall < 0) {
            waitingAfterStall = takeAllWaiting();
            return;
        }
        const int taken = takeAllWaiting();
        if (stalled && simulated.nowNs_ <= resumedAtNs + 2 * kNsPerSecond) takenAfterResume += taken;
    };
    runTickSource(clock, c.ticksPerSecond, keepRunning);
    ASSERT_TRUE(stalled);
    EXPECT_LE(waitingAfterStall, mostWaitingTicks(c.ticksPerSecond));
    EXPECT_GE(waitingAfterStall, 0);
    EXPECT_NEAR(takenAfterResume, 2 * c.ticksPerSecond, 2);
    pendingTicks = 0;
}

constexpr std::int64_t kDayNs = kSecondsPerDay * kNsPerSecond;
INSTANTIATE_TEST_SUITE_P(StallsAndSteps, TickSourceStall,
                         ::testing::Values(StallCase{30, kNsPerSecond / 5}, StallCase{60, kNsPerSecond / 5},
                                           StallCase{30, 5 * kNsPerSecond}, StallCase{60, 5 * kNsPerSecond},
                                           StallCase{30, 8L * 3600 * kNsPerSecond}, StallCase{60, kDayNs},
                                           StallCase{60, 365 * kDayNs}, StallCase{30, -60 * kNsPerSecond},
                                           StallCase{60, -60 * kNsPerSecond}, StallCase{30, -kDayNs},
                                           StallCase{60, -kDayNs}));

// A loop that stops taking (a message box open, a frame that never ends)
// never finds more than the cap waiting, however long it stays away.
TEST(TickSource, AStarvedLoopNeverFindsMoreThanTheCap) {
    pendingTicks = 0;
    std::atomic<bool> keepRunning{true};
    SimulatedClock clock(kStartNs + 60 * kNsPerSecond, keepRunning);
    int mostSeen = 0;
    clock.whileAsleep = [&](SimulatedClock&) { mostSeen = std::max(mostSeen, pendingTicks.load()); };
    runTickSource(clock, 60, keepRunning);
    EXPECT_EQ(mostSeen, mostWaitingTicks(60));
    pendingTicks = 0;
}

}  // namespace

// The clocks that the real source asks for, recorded by the link-time
// wrappers below around the C library's clock calls.
namespace {
std::mutex clocksMutex;
std::set<clockid_t> clocksRead;
int wallClockReads = 0;

void recordClock(clockid_t clock) {
    std::lock_guard<std::mutex> lock(clocksMutex);
    clocksRead.insert(clock);
}
}  // namespace

// The linker's --wrap gives these names; they cannot be others.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_clock_gettime(clockid_t clock, timespec* now);
int __real_clock_nanosleep(clockid_t clock, int flags, const timespec* request, timespec* remaining);
int __real_gettimeofday(timeval* now, void* zone);
time_t __real_time(time_t* now);

int __wrap_clock_gettime(clockid_t clock, timespec* now) {
    recordClock(clock);
    return __real_clock_gettime(clock, now);
}
int __wrap_clock_nanosleep(clockid_t clock, int flags, const timespec* request, timespec* remaining) {
    recordClock(clock);
    return __real_clock_nanosleep(clock, flags, request, remaining);
}
int __wrap_gettimeofday(timeval* now, void* zone) {
    std::lock_guard<std::mutex> lock(clocksMutex);
    ++wallClockReads;
    return __real_gettimeofday(now, zone);
}
time_t __wrap_time(time_t* now) {
    std::lock_guard<std::mutex> lock(clocksMutex);
    ++wallClockReads;
    return __real_time(now);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

TEST(TickSource, OnTheSystemClockReadsOnlyTheMonotonicClock) {
    constexpr int kTicksToSee = 5;
    pendingTicks = 0;
    {
        std::lock_guard<std::mutex> lock(clocksMutex);
        clocksRead.clear();
        wallClockReads = 0;
    }
    char reason[128] = "";
    ASSERT_TRUE(startTickSource(60, reason, sizeof reason)) << reason;
    // A few ticks, however busy the machine.
    const auto start = std::chrono::steady_clock::now();
    while (pendingTicks < kTicksToSee && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stopTickSource();
    EXPECT_GE(pendingTicks, kTicksToSee);
    std::lock_guard<std::mutex> lock(clocksMutex);
    EXPECT_EQ(clocksRead, std::set<clockid_t>{CLOCK_MONOTONIC});
    EXPECT_EQ(wallClockReads, 0);
    pendingTicks = 0;
}

}  // namespace
