#pragma once
// The seed of a random run: SOAK_SEED from the environment, so that a failing
// run can be replayed, or a fresh one. Tests print the seed they used.

#include <cstdint>
#include <cstdlib>
#include <random>

inline std::uint32_t soakSeed() {
    if (const char* value = std::getenv("SOAK_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
    return std::random_device{}();
}
