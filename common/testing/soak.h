#pragma once
// Helpers for long runs of the real programs: how long to run, how much
// memory a process holds, and a seed that a failing run can be replayed with.

#include <gtest/gtest.h>
#include <sys/types.h>

#include "x_session.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace e2e {

// Resident set size of a running process in KiB, or -1 when it has gone.
long residentKib(pid_t pid);

// Holds a random few of the keys together (each with even odds) for a random
// while of 50 ms up to 50 ms + maxHoldSeconds, then releases them.
void holdRandomKeys(Display* display, std::mt19937& player, const std::vector<unsigned long>& keysyms,
                    double maxHoldSeconds);

// A long run's memory is flat when its resident size at the end is within a
// small margin of that after start-up. Prints both figures either way.
::testing::AssertionResult residentStayedFlat(long startKib, long endKib);

// Seconds of random play: SOAK_SECONDS from the environment, or the fallback.
double soakSeconds(double fallback);

// A long run of random input: its generator, seeded from soakSeed() (the
// seed is printed, and named in every failure while the run lasts), and its
// time, SOAK_SECONDS or the fallback.
class SoakRun {
public:
    explicit SoakRun(double fallbackSeconds);

    std::mt19937& player() { return player_; }
    bool timeLeft() const { return std::chrono::steady_clock::now() < deadline_; }

private:
    std::uint32_t seed_;
    ::testing::ScopedTrace trace_;
    std::mt19937 player_;
    std::chrono::steady_clock::time_point deadline_;
};


// What memcheck found, read from its log. A definite leak counts as ours when
// the block was allocated straight from our code (a frame with a source line
// of ours right under the allocator); leaks inside libraries, such as a sound
// library tried at start-up, are not ours to mend.
struct MemcheckFindings {
    bool complete = false;      // the log has its final error summary
    int invalidAccesses = 0;    // invalid reads, writes and frees anywhere
    int ourDefiniteLeaks = 0;   // loss records of definitely lost blocks from our code
    std::string details;        // the records counted, for the failure message
};
MemcheckFindings readMemcheckLog(const std::string& logPath);

// A short scripted session of the program under memcheck in its own X
// server: start brings the game up to its window, play drives it, then
// Escape is held until the program ends with status 0. Expects no invalid
// access anywhere and no definite leak from our code.
void expectCleanMemcheckSession(const std::string& program,
                                const std::function<Window(GameProcess&)>& start,
                                const std::function<void(Display*, Window)>& play);

}  // namespace e2e
