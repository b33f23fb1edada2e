// The column march on SSE2, which every x86-64 processor has: sixteen columns
// at a time, as four registers of four.

#include <emmintrin.h>

#include "column_march_lane_pairs.h"
#include "column_march_lanes.h"

namespace raymaze {
namespace {

// Supplies marchColumnGroup with its lane operations on four 32-bit lanes per register, which two
// layers of LanePairs widen to sixteen. SSE2 has no blend, gather or floor instruction, so those
// operations are put together from several simpler ones. They count on masks being all ones or
// zero across a whole lane, as the comparisons produce them.
struct Sse2Lanes {
    using Ints = __m128i;
    using Floats = __m128;
    static constexpr int kCount = 4;

    static Ints broadcast(int value) { return _mm_set1_epi32(value); }
    static Ints allOnes() { return _mm_set1_epi32(-1); }
    // The multiples are worked out as plain ints, since SSE2 has no 32-bit low multiply. A step of
    // 64 gives 0, 64, 128, 192; the pairings then add 256 and 512.
    static Ints laneIndexTimes(int step) { return _mm_setr_epi32(0, step, 2 * step, 3 * step); }
    static Ints load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    // Unaligned, because a group's pixels start at firstX, which need not fall on a 16-byte
    // boundary.
    static void store(void* p, Ints v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
    static Ints add(Ints a, Ints b) { return _mm_add_epi32(a, b); }
    static Ints sub(Ints a, Ints b) { return _mm_sub_epi32(a, b); }
    static Ints bitAnd(Ints a, Ints b) { return _mm_and_si128(a, b); }
    static Ints bitOr(Ints a, Ints b) { return _mm_or_si128(a, b); }
    static Ints bitAndNot(Ints mask, Ints b) { return _mm_andnot_si128(mask, b); }  // ~mask & b
    static Ints shiftLeft(Ints a, int bits) { return _mm_slli_epi32(a, bits); }
    static Ints shiftRight(Ints a, int bits) { return _mm_srai_epi32(a, bits); }
    static Ints equal(Ints a, Ints b) { return _mm_cmpeq_epi32(a, b); }
    static Ints greater(Ints a, Ints b) { return _mm_cmpgt_epi32(a, b); }
    static Ints select(Ints mask, Ints ifSet, Ints ifClear) {
        return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
    }
    static bool allSet(Ints mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
    // The indices are never negative, so they come out two at a time from
    // each 64-bit half, with no sign extension per lane.
    static Ints gather(const int* table, Ints index) {
        // Lane 0 sits in the lower 32 bits and lane 1 in the upper: indices 5 and 9 arrive as 9 *
        // 2^32 + 5, which the cast and the shift below take apart.
        const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(index));
        // The move to a 64-bit integer reads only the lower half, so lanes 2 and 3 are brought
        // down first.
        const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(index, index)));
        const __m128i first = _mm_unpacklo_epi32(_mm_cvtsi32_si128(table[static_cast<std::uint32_t>(low)]),
                                                 _mm_cvtsi32_si128(table[low >> 32]));
        const __m128i second = _mm_unpacklo_epi32(_mm_cvtsi32_si128(table[static_cast<std::uint32_t>(high)]),
                                                  _mm_cvtsi32_si128(table[high >> 32]));
        // Joins the lower halves of both pairs, which restores the lane order 0, 1, 2, 3.
        return _mm_unpacklo_epi64(first, second);
    }
    static Ints shade(Ints colours, int factor) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i f = _mm_set1_epi16(static_cast<short>(factor));
        // Widening with zero gives each channel 16 bits, enough for 255 * 255. At step 200 the
        // factor is 55, so a channel of 200 becomes 11000 >> 8 = 42.
        __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(colours, zero), f), kChannelBits);
        __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(colours, zero), f), kChannelBits);
        return _mm_packus_epi16(low, high);
    }

    static Floats broadcastFloat(float value) { return _mm_set1_ps(value); }
    static Floats loadFloats(const float* p) { return _mm_loadu_ps(p); }
    static void storeFloats(float* p, Floats v) { _mm_storeu_ps(p, v); }
    static Floats add(Floats a, Floats b) { return _mm_add_ps(a, b); }
    static Floats mul(Floats a, Floats b) { return _mm_mul_ps(a, b); }
    static Floats selectFloats(Ints mask, Floats ifSet, Floats ifClear) {
        // The casts only relabel the bits, so the chosen floats come through unchanged.
        return _mm_castsi128_ps(select(mask, _mm_castps_si128(ifSet), _mm_castps_si128(ifClear)));
    }
    // Truncation, less one where it rounded a negative value up: the floor.
    static Ints floorToInt(Floats x) {
        __m128i truncated = _mm_cvttps_epi32(x);
        __m128 roundedUp = _mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), x);
        // A true comparison is -1 as an integer, so adding it takes one away: -0.5 truncates to 0,
        // and 0 > -0.5 makes it -1. For -3.0 the comparison is false and -3 stays.
        return _mm_add_epi32(truncated, _mm_castps_si128(roundedUp));
    }
};

using Sse2SixteenLanes = LanePairs<LanePairs<Sse2Lanes>>;

void marchSse2(const ColumnRays& rays, ColumnTarget target, MarchEnds& ends) {
    marchColumnGroup<Sse2SixteenLanes>(rays, target, ends);
}

}  // namespace

// The extern declaration in column_march.h gives this const external linkage; without it the name
// would be private to this source.
const ColumnMarcher kBaselineMarcher{Sse2SixteenLanes::kCount, marchSse2};

}  // namespace raymaze
