#pragma once
// Two vectors of an instruction set's lanes side by side, used as one twice
// as wide: every operation is the narrow one on each half, so each half gives
// the narrow table's bits. A narrow march is slow for want of work at each
// step: one long chain (floor, cell index, gather, compare) with little
// beside it to overlap, and a pass down all 480 rows of the frame for every
// few columns. Side by side, the halves' chains run independently of each
// other, and the step's shared work (depth, shading factor, row addresses,
// the loop) and the passes down the frame are paid once for more columns.
// Included only by the instruction sets' files, like column_march_lanes.h.

#include <cstdint>

namespace raymaze {
namespace {

template <class Half>
struct LanePairs {
    struct Ints {
        typename Half::Ints low, high;
    };
    struct Floats {
        typename Half::Floats low, high;
    };
    static constexpr int kHalfCount = Half::kCount;
    static constexpr int kCount = 2 * kHalfCount;

    static Ints broadcast(int value) { return {Half::broadcast(value), Half::broadcast(value)}; }
    static Ints allOnes() { return {Half::allOnes(), Half::allOnes()}; }
    static Ints laneIndexTimes(int step) {
        const typename Half::Ints low = Half::laneIndexTimes(step);
        return {low, Half::add(low, Half::broadcast(kHalfCount * step))};
    }
    static Ints load(const void* p) {
        return {Half::load(p), Half::load(static_cast<const std::int32_t*>(p) + kHalfCount)};
    }
    static void store(void* p, Ints v) {
        Half::store(p, v.low);
        Half::store(static_cast<std::int32_t*>(p) + kHalfCount, v.high);
    }
    static Ints add(Ints a, Ints b) { return {Half::add(a.low, b.low), Half::add(a.high, b.high)}; }
    static Ints sub(Ints a, Ints b) { return {Half::sub(a.low, b.low), Half::sub(a.high, b.high)}; }
    static Ints bitAnd(Ints a, Ints b) { return {Half::bitAnd(a.low, b.low), Half::bitAnd(a.high, b.high)}; }
    static Ints bitOr(Ints a, Ints b) { return {Half::bitOr(a.low, b.low), Half::bitOr(a.high, b.high)}; }
    static Ints bitAndNot(Ints mask, Ints b) {
        return {Half::bitAndNot(mask.low, b.low), Half::bitAndNot(mask.high, b.high)};
    }
    static Ints shiftLeft(Ints a, int bits) { return {Half::shiftLeft(a.low, bits), Half::shiftLeft(a.high, bits)}; }
    static Ints shiftRight(Ints a, int bits) { return {Half::shiftRight(a.low, bits), Half::shiftRight(a.high, bits)}; }
    static Ints equal(Ints a, Ints b) { return {Half::equal(a.low, b.low), Half::equal(a.high, b.high)}; }
    static Ints greater(Ints a, Ints b) { return {Half::greater(a.low, b.low), Half::greater(a.high, b.high)}; }
    static Ints select(Ints mask, Ints ifSet, Ints ifClear) {
        return {Half::select(mask.low, ifSet.low, ifClear.low), Half::select(mask.high, ifSet.high, ifClear.high)};
    }
    // Masks are all ones or zero per lane, so both halves are all set exactly
    // when their AND is.
    static bool allSet(Ints mask) { return Half::allSet(Half::bitAnd(mask.low, mask.high)); }
    static Ints gather(const int* table, Ints index) {
        return {Half::gather(table, index.low), Half::gather(table, index.high)};
    }
    static Ints shade(Ints colours, int factor) {
        return {Half::shade(colours.low, factor), Half::shade(colours.high, factor)};
    }

    static Floats broadcastFloat(float value) { return {Half::broadcastFloat(value), Half::broadcastFloat(value)}; }
    static Floats loadFloats(const float* p) { return {Half::loadFloats(p), Half::loadFloats(p + kHalfCount)}; }
    static void storeFloats(float* p, Floats v) {
        Half::storeFloats(p, v.low);
        Half::storeFloats(p + kHalfCount, v.high);
    }
    static Floats add(Floats a, Floats b) { return {Half::add(a.low, b.low), Half::add(a.high, b.high)}; }
    static Floats mul(Floats a, Floats b) { return {Half::mul(a.low, b.low), Half::mul(a.high, b.high)}; }
    static Floats selectFloats(Ints mask, Floats ifSet, Floats ifClear) {
        return {Half::selectFloats(mask.low, ifSet.low, ifClear.low),
                Half::selectFloats(mask.high, ifSet.high, ifClear.high)};
    }
    static Ints floorToInt(Floats x) { return {Half::floorToInt(x.low), Half::floorToInt(x.high)}; }
};

}  // namespace

}  // namespace raymaze
