// The fake wall clock moves a running program's wall clock by its offset, at
// the program's next clock call, and leaves its monotonic clock as the
// kernel keeps it.

#include "fake_wall_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "x_session.h"

namespace {

constexpr double kStartSeconds = 5.0;
// Well inside libfaketime's own cache time (10 s), which a fake clock must
// not wait for.
constexpr double kMoveSeconds = 3.0;
// Whole seconds, read a moment apart, on a busy machine.
constexpr long long kSlackSeconds = 2;

struct Clocks {
    long long wall = 0;
    long long monotonic = 0;
};

Clocks trueClocks() {
    timespec wall{}, monotonic{};
    clock_gettime(CLOCK_REALTIME, &wall);
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    return {wall.tv_sec, monotonic.tv_sec};
}

// What clock_reader printed so far, a line at a time.
std::vector<Clocks> readings(const e2e::GameProcess& reader) {
    std::istringstream lines(reader.output());
    std::vector<Clocks> read;
    for (Clocks clocks; lines >> clocks.wall >> clocks.monotonic;) read.push_back(clocks);
    return read;
}

bool near(long long seconds, long long expected) { return std::llabs(seconds - expected) <= kSlackSeconds; }

struct OffsetCase {
    const char* name;
    const char* offset;
    long long seconds;
};

void PrintTo(const OffsetCase& step, std::ostream* out) { *out << step.offset; }

class FakeWallClockOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(FakeWallClockOffset, MovesARunningProgramsWallClockAloneBySoMuch) {
    e2e::FakeWallClock clock;
    e2e::GameProcess::Options options;
    options.extraEnvironment = clock.environment();
    const Clocks before = trueClocks();
    e2e::GameProcess reader(CLOCK_READER, nullptr, options);
    ASSERT_TRUE(e2e::waitUntil([&] { return !readings(reader).empty(); }, kStartSeconds)) << reader.output();
    EXPECT_TRUE(near(readings(reader).front().wall, before.wall)) << reader.output();

    clock.setOffset(GetParam().offset);
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return near(readings(reader).back().wall, trueClocks().wall + GetParam().seconds); }, kMoveSeconds))
        << reader.output();

    const Clocks after = trueClocks();
    for (const Clocks& reading : readings(reader)) {
        EXPECT_GE(reading.monotonic, before.monotonic);
        EXPECT_LE(reading.monotonic, after.monotonic);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, FakeWallClockOffset,
                         ::testing::Values(OffsetCase{"backAMinute", "-60", -60},
                                           OffsetCase{"forwardEightHours", "+8h", 8LL * 3600},
                                           OffsetCase{"backADay", "-1d", -24LL * 3600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
