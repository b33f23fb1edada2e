/*
 * Gives random runs their seed and deadline from the environment, and measures a process's memory
 * through /proc. A run draws its seed once, prints it and feeds the generator with it, so setting
 * SOAK_SEED to the printed number repeats the same draws.
 */
#include "soak.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace e2e {
namespace {

std::uint32_t soakSeed() {
    if (const char* value = std::getenv("SOAK_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
    return std::random_device{}();
}

// Seconds of random play: SOAK_SECONDS from the environment, or the fallback.
double soakSeconds(double fallback) {
    // Text that is no number reads as 0, which leaves no time to play.
    const char* value = std::getenv("SOAK_SECONDS");
    return value != nullptr ? std::strtod(value, nullptr) : fallback;
}

}  // namespace

// seed_ is declared first in the class, so it is set before the trace and the generator use it.
SeededRun::SeededRun()
    : seed_(soakSeed()), trace_(__FILE__, __LINE__, "SOAK_SEED=" + std::to_string(seed_)), player_(seed_) {
    std::printf("SOAK_SEED=%u\n", seed_);
}

SoakRun::SoakRun(double fallbackSeconds)
    : deadline_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(soakSeconds(fallbackSeconds)))) {}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // Skips the six characters of "VmRSS:"; strtol passes the blanks and stops before the unit.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

::testing::AssertionResult residentStayedFlat(long startKib, long endKib) {
    constexpr long kGrowthMarginKib = 1024;
    std::printf("resident size: %ld KiB after start-up, %ld KiB at the end\n", startKib, endKib);
    // From 50000 KiB, 51024 still passes and 51025 fails; a reading of -1 on either side fails
    // too.
    if (startKib > 0 && endKib > 0 && endKib <= startKib + kGrowthMarginKib) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "resident size grew from " << startKib << " KiB to " << endKib << " KiB";
}

}  // namespace e2e
