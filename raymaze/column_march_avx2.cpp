// The column march on AVX2: sixteen columns at a time, as two registers of
// eight, with the processor's own gathers. Built with -mavx2 and run only
// where the processor has it.

#include <immintrin.h>

#include "column_march_lane_pairs.h"
#include "column_march_lanes.h"

namespace raymaze {
namespace {

// Supplies marchColumnGroup with its lane operations on eight 32-bit lanes per register. LanePairs
// runs two such registers side by side, and the ColumnMarcher at the end publishes the resulting
// march with its lane count. Nothing here keeps state between calls. Comparisons yield all ones or
// zero in a lane, and the selects and allSet rely on masks of that form.
struct Avx2Lanes {
    using Ints = __m256i;
    using Floats = __m256;
    static constexpr int kCount = 8;

    static Ints broadcast(int value) { return _mm256_set1_epi32(value); }
    static Ints allOnes() { return _mm256_set1_epi32(-1); }
    // A step of 64 gives 0, 64 and so on up to 448, the start of each lane's slice table;
    // LanePairs adds 512 for its upper half.
    static Ints laneIndexTimes(int step) {
        return _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(step));
    }
    static Ints load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static void store(void* p, Ints v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
    static Ints add(Ints a, Ints b) { return _mm256_add_epi32(a, b); }
    static Ints sub(Ints a, Ints b) { return _mm256_sub_epi32(a, b); }
    static Ints bitAnd(Ints a, Ints b) { return _mm256_and_si256(a, b); }
    static Ints bitOr(Ints a, Ints b) { return _mm256_or_si256(a, b); }
    static Ints bitAndNot(Ints mask, Ints b) { return _mm256_andnot_si256(mask, b); }  // ~mask & b
    static Ints shiftLeft(Ints a, int bits) { return _mm256_slli_epi32(a, bits); }
    static Ints shiftRight(Ints a, int bits) { return _mm256_srai_epi32(a, bits); }
    static Ints equal(Ints a, Ints b) { return _mm256_cmpeq_epi32(a, b); }
    static Ints greater(Ints a, Ints b) { return _mm256_cmpgt_epi32(a, b); }
    static Ints select(Ints mask, Ints ifSet, Ints ifClear) { return _mm256_blendv_epi8(ifClear, ifSet, mask); }
    // One bit per byte, 32 in all, so a full mask reads as -1 in an int.
    static bool allSet(Ints mask) { return _mm256_movemask_epi8(mask) == -1; }
    static Ints gather(const int* table, Ints index) { return _mm256_i32gather_epi32(table, index, sizeof(int)); }
    // The unpacks and the pack work within each 128-bit half alike, so every
    // pixel comes back to its own place.
    static Ints shade(Ints colours, int factor) {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i f = _mm256_set1_epi16(static_cast<short>(factor));
        // A product is at most 255 * 255 = 65025, so its low 16 bits hold it whole; the shift must
        // be logical because such a product has its top bit set.
        __m256i low = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(colours, zero), f), kChannelBits);
        __m256i high = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(colours, zero), f), kChannelBits);
        // After the shift no value exceeds 254, so the saturating pack alters none.
        return _mm256_packus_epi16(low, high);
    }

    static Floats broadcastFloat(float value) { return _mm256_set1_ps(value); }
    static Floats loadFloats(const float* p) { return _mm256_loadu_ps(p); }
    static void storeFloats(float* p, Floats v) { _mm256_storeu_ps(p, v); }
    static Floats add(Floats a, Floats b) { return _mm256_add_ps(a, b); }
    static Floats mul(Floats a, Floats b) { return _mm256_mul_ps(a, b); }
    static Floats selectFloats(Ints mask, Floats ifSet, Floats ifClear) {
        return _mm256_blendv_ps(ifClear, ifSet, _mm256_castsi256_ps(mask));
    }
    // Rounding down comes first because the conversion truncates: -0.5 must become -1, which the
    // world mask wraps to 8191, and not 0.
    static Ints floorToInt(Floats x) { return _mm256_cvttps_epi32(_mm256_floor_ps(x)); }
};

using Avx2SixteenLanes = LanePairs<Avx2Lanes>;

void marchAvx2(const ColumnRays& rays, ColumnTarget target, MarchEnds& ends) {
    marchColumnGroup<Avx2SixteenLanes>(rays, target, ends);
}

}  // namespace

// The march loads and stores this many lanes, so the count must not exceed kMaxMarchLanes, the
// length of the arrays in ColumnRays and MarchEnds.
const ColumnMarcher kAvx2Marcher{Avx2SixteenLanes::kCount, marchAvx2};

}  // namespace raymaze
