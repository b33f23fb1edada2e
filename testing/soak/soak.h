#pragma once
// Long runs of random input: the seed a failing run can be replayed with, the
// run's length, and how much memory a process holds. No window: headless
// random runs use it as well as the long runs of the real programs.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <random>

namespace e2e {

// A seeded run of random input: its generator, seeded from SOAK_SEED in the
// environment or afresh. The seed is printed, and named in every failure
// while the run lasts.
class SeededRun {
public:
    SeededRun();

    std::mt19937& player() { return player_; }

private:
    std::uint32_t seed_;
    ::testing::ScopedTrace trace_;
    std::mt19937 player_;
};

// A seeded run that lasts SOAK_SECONDS, or the fallback.
class SoakRun : public SeededRun {
public:
    explicit SoakRun(double fallbackSeconds);

    bool timeLeft() const { return std::chrono::steady_clock::now() < deadline_; }

private:
    std::chrono::steady_clock::time_point deadline_;
};

// Resident set size of a running process in KiB, or -1 when it has gone.
long residentKib(pid_t pid);

// A long run's memory is flat when its resident size at the end is within a
// small margin of that after start-up. Prints both figures either way.
::testing::AssertionResult residentStayedFlat(long startKib, long endKib);

}  // namespace e2e
