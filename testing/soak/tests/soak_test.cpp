// The harness's long runs: a seed given in SOAK_SEED replays the same run, and
// a run's memory counts as flat only within its margin.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "soak.h"

namespace e2e {
namespace {

TEST(SeededRun, TheSameSoakSeedReplaysTheSameRun) {
    setenv("SOAK_SEED", "12345", 1);
    SeededRun first;
    SeededRun second;
    unsetenv("SOAK_SEED");
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(first.player()(), second.player()()) << draw;
}

TEST(ResidentSize, FlatWithinAMebibyteOfGrowthAndNeverForAGoneProcess) {
    EXPECT_TRUE(residentStayedFlat(50'000, 50'000));
    EXPECT_TRUE(residentStayedFlat(50'000, 51'024));
    EXPECT_FALSE(residentStayedFlat(50'000, 51'025));
    EXPECT_FALSE(residentStayedFlat(50'000, -1));  // the process had gone
    EXPECT_GT(residentKib(getpid()), 0);
}

}  // namespace
}  // namespace e2e
