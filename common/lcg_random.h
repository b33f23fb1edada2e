#pragma once
// The one random generator of all four games: a 32-bit linear congruential
// generator whose state starts at 1, so an unseeded game draws 41, 18467, 6334,
// ... in every run. It is deliberately not the C library's rand.

#include <cstdint>

namespace lcg {

inline std::uint32_t& state() {
    static std::uint32_t value = 1;
    return value;
}

inline void srand(std::uint32_t seed) { state() = seed; }

// Bits 16 to 30 of the new state: 0 to 32767.
inline int rand() {
    state() = state() * 214013u + 2531011u;
    return static_cast<int>((state() >> 16) & 0x7fffu);
}

}  // namespace lcg
