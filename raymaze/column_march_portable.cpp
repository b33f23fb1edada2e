// The column march with no instructions of one processor: GCC and Clang
// vector types, which the compiler lowers to whatever vector unit the target
// has (NEON on arm64, SSE2 on x86-64), sixteen columns at a time as four
// vectors of four (one long vector runs out of SSE2's registers). Every
// operation is the scalar one applied lane by lane, so each gives the scalar
// bits by construction; the notes below say where that needs care.

#include <cstddef>
#include <cstring>
#include <utility>

#include "column_march_lane_pairs.h"
#include "column_march_lanes.h"

namespace raymaze {
namespace {

struct PortableLanes {
    static constexpr int kCount = 4;
    using Ints = std::int32_t __attribute__((vector_size(kCount * sizeof(std::int32_t))));
    using Floats = float __attribute__((vector_size(kCount * sizeof(float))));
    // Sums and differences wrap as on the vector units, instead of overflowing.
    using Words = std::uint32_t __attribute__((vector_size(kCount * sizeof(std::uint32_t))));

    static Ints broadcast(int value) { return Ints{} + value; }
    static Ints allOnes() { return broadcast(-1); }
    static Ints laneIndexTimes(int step) {
        Ints index{};
        for (int lane = 0; lane < kCount; ++lane) index[lane] = lane * step;
        return index;
    }
    static Ints load(const void* p) {
        Ints v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static void store(void* p, Ints v) { std::memcpy(p, &v, sizeof v); }
    static Ints add(Ints a, Ints b) {
        return reinterpret_cast<Ints>(reinterpret_cast<Words>(a) + reinterpret_cast<Words>(b));
    }
    static Ints sub(Ints a, Ints b) {
        return reinterpret_cast<Ints>(reinterpret_cast<Words>(a) - reinterpret_cast<Words>(b));
    }
    static Ints bitAnd(Ints a, Ints b) { return a & b; }
    static Ints bitOr(Ints a, Ints b) { return a | b; }
    static Ints bitAndNot(Ints mask, Ints b) { return ~mask & b; }
    // Left shifts are done on unsigned lanes, where shifting out the sign is defined.
    static Ints shiftLeft(Ints a, int bits) { return reinterpret_cast<Ints>(reinterpret_cast<Words>(a) << bits); }
    static Ints shiftRight(Ints a, int bits) { return a >> bits; }  // arithmetic on signed lanes
    // Vector comparisons give all ones or zero per lane, the mask the march expects.
    static Ints equal(Ints a, Ints b) { return a == b; }
    static Ints greater(Ints a, Ints b) { return a > b; }
    static Ints select(Ints mask, Ints ifSet, Ints ifClear) { return (mask & ifSet) | (~mask & ifClear); }
    // All lanes set is all ones in every 64-bit word of the mask.
    static bool allSet(Ints mask) {
        std::uint64_t words[sizeof(Ints) / sizeof(std::uint64_t)];
        std::memcpy(words, &mask, sizeof mask);
        std::uint64_t all = ~std::uint64_t{0};
        for (std::uint64_t word : words) all &= word;
        return all == ~std::uint64_t{0};
    }
    // Built in one go from the table's values, which the compiler packs in
    // registers, rather than lane by lane through memory.
    static Ints gather(const int* table, Ints index) {
        return gatherLanes(table, index, std::make_index_sequence<kCount>());
    }
    template <std::size_t... lane>
    static Ints gatherLanes(const int* table, Ints index, std::index_sequence<lane...>) {
        return Ints{table[index[lane]]...};
    }
    // Each 8-bit channel times the factor (at most 255) in a 16-bit lane of
    // its own, keeping the high byte: the byte the scalar masks keep. Red and
    // blue share a 32-bit lane, green has one with a zero beside it; both
    // halves get the same operation, so the byte order of the lanes does not
    // matter. The top byte is dropped, as the scalar shading drops it.
    static Ints shade(Ints colours, int factor) {
        using Halves = std::uint16_t __attribute__((vector_size(sizeof(Ints))));
        constexpr std::uint32_t kChannelPair = 0x00FF00FF;
        constexpr std::uint32_t kChannel = 0xFF;
        const Words c = reinterpret_cast<Words>(colours);
        const std::uint16_t f = static_cast<std::uint16_t>(factor);
        const Halves redBlue = reinterpret_cast<Halves>(c & kChannelPair) * f >> kChannelBits;
        const Halves green = reinterpret_cast<Halves>(c >> kChannelBits & kChannel) * f >> kChannelBits;
        const Words greenHighByte = reinterpret_cast<Words>(green) << kChannelBits;
        return reinterpret_cast<Ints>(reinterpret_cast<Words>(redBlue) | greenHighByte);
    }

    static Floats broadcastFloat(float value) {
        Floats v;
        for (int lane = 0; lane < kCount; ++lane) v[lane] = value;
        return v;
    }
    static Floats loadFloats(const float* p) {
        Floats v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static void storeFloats(float* p, Floats v) { std::memcpy(p, &v, sizeof v); }
    static Floats add(Floats a, Floats b) { return a + b; }
    static Floats mul(Floats a, Floats b) { return a * b; }
    static Floats selectFloats(Ints mask, Floats ifSet, Floats ifClear) {
        return reinterpret_cast<Floats>(select(mask, reinterpret_cast<Ints>(ifSet), reinterpret_cast<Ints>(ifClear)));
    }
    // Truncation, less one where it rounded a negative value up: the floor.
    static Ints floorToInt(Floats x) {
        const Ints truncated = __builtin_convertvector(x, Ints);
        return add(truncated, __builtin_convertvector(truncated, Floats) > x);
    }
};

using PortableSixteenLanes = LanePairs<LanePairs<PortableLanes>>;

void marchPortable(const ColumnRays& rays, ColumnTarget target, MarchEnds& ends) {
    marchColumnGroup<PortableSixteenLanes>(rays, target, ends);
}

}  // namespace

const ColumnMarcher kPortableMarcher{PortableSixteenLanes::kCount, marchPortable};

}  // namespace raymaze
