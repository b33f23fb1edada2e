// The column march on WebAssembly's SIMD, for the browser: sixteen columns at
// a time, as four vectors of four, each operation the SSE2 march's own in
// WebAssembly's instructions. WebAssembly has no gather, so a gather is four
// loads, as SSE2's is.

#include <wasm_simd128.h>

#include "column_march_lane_pairs.h"
#include "column_march_lanes.h"

namespace raymaze {
namespace {

struct WasmLanes {
    // One 128-bit type for both in WebAssembly: each its own here, so that
    // the march's overloads tell them apart.
    struct Ints {
        v128_t v;
    };
    struct Floats {
        v128_t v;
    };
    static constexpr int kCount = 4;

    static Ints broadcast(int value) { return {wasm_i32x4_splat(value)}; }
    static Ints allOnes() { return {wasm_i32x4_splat(-1)}; }
    static Ints laneIndexTimes(int step) { return {wasm_i32x4_make(0, step, 2 * step, 3 * step)}; }
    static Ints load(const void* p) { return {wasm_v128_load(p)}; }
    static void store(void* p, Ints v) { wasm_v128_store(p, v.v); }
    static Ints add(Ints a, Ints b) { return {wasm_i32x4_add(a.v, b.v)}; }
    static Ints sub(Ints a, Ints b) { return {wasm_i32x4_sub(a.v, b.v)}; }
    static Ints bitAnd(Ints a, Ints b) { return {wasm_v128_and(a.v, b.v)}; }
    static Ints bitOr(Ints a, Ints b) { return {wasm_v128_or(a.v, b.v)}; }
    static Ints bitAndNot(Ints mask, Ints b) { return {wasm_v128_andnot(b.v, mask.v)}; }  // ~mask & b
    static Ints shiftLeft(Ints a, int bits) { return {wasm_i32x4_shl(a.v, bits)}; }
    static Ints shiftRight(Ints a, int bits) { return {wasm_i32x4_shr(a.v, bits)}; }
    static Ints equal(Ints a, Ints b) { return {wasm_i32x4_eq(a.v, b.v)}; }
    static Ints greater(Ints a, Ints b) { return {wasm_i32x4_gt(a.v, b.v)}; }
    static Ints select(Ints mask, Ints ifSet, Ints ifClear) {
        return {wasm_v128_bitselect(ifSet.v, ifClear.v, mask.v)};
    }
    static bool allSet(Ints mask) { return wasm_i32x4_all_true(mask.v); }
    static Ints gather(const int* table, Ints index) {
        return {wasm_i32x4_make(table[wasm_i32x4_extract_lane(index.v, 0)], table[wasm_i32x4_extract_lane(index.v, 1)],
                                table[wasm_i32x4_extract_lane(index.v, 2)],
                                table[wasm_i32x4_extract_lane(index.v, 3)])};
    }
    // As SSE2's: each byte widened, times the factor, its high byte kept, and
    // packed back with unsigned saturation.
    static Ints shade(Ints colours, int factor) {
        const v128_t f = wasm_i16x8_splat(static_cast<short>(factor));
        const v128_t low = wasm_u16x8_shr(wasm_i16x8_mul(wasm_u16x8_extend_low_u8x16(colours.v), f), kChannelBits);
        const v128_t high = wasm_u16x8_shr(wasm_i16x8_mul(wasm_u16x8_extend_high_u8x16(colours.v), f), kChannelBits);
        return {wasm_u8x16_narrow_i16x8(low, high)};
    }

    static Floats broadcastFloat(float value) { return {wasm_f32x4_splat(value)}; }
    static Floats loadFloats(const float* p) { return {wasm_v128_load(p)}; }
    static void storeFloats(float* p, Floats v) { wasm_v128_store(p, v.v); }
    static Floats add(Floats a, Floats b) { return {wasm_f32x4_add(a.v, b.v)}; }
    static Floats mul(Floats a, Floats b) { return {wasm_f32x4_mul(a.v, b.v)}; }
    static Floats selectFloats(Ints mask, Floats ifSet, Floats ifClear) {
        return {wasm_v128_bitselect(ifSet.v, ifClear.v, mask.v)};
    }
    // Truncation, less one where it rounded a negative value up: the floor.
    static Ints floorToInt(Floats x) {
        const v128_t truncated = wasm_i32x4_trunc_sat_f32x4(x.v);
        const v128_t roundedUp = wasm_f32x4_gt(wasm_f32x4_convert_i32x4(truncated), x.v);
        return {wasm_i32x4_add(truncated, roundedUp)};
    }
};

using WasmSixteenLanes = LanePairs<LanePairs<WasmLanes>>;

void marchWasm(const ColumnRays& rays, ColumnTarget target, MarchEnds& ends) {
    marchColumnGroup<WasmSixteenLanes>(rays, target, ends);
}

}  // namespace

const ColumnMarcher kWasmSimdMarcher{WasmSixteenLanes::kCount, marchWasm};

}  // namespace raymaze
