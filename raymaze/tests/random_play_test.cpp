// A million passes of random arrow keys and random pass lengths through the
// clock, some of them stalls far longer than any frame, checking after every
// pass that the walker's probe square is clear of walls. SOAK_SEED replays a
// failing run.

#include <allegro.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "pass_clock.h"
#include "soak.h"
#include "test_world.h"

namespace raymaze {
namespace {

constexpr int kPasses = 1'000'000;
constexpr int kArrowKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
constexpr std::uint32_t kLongestFrameMs = 250;
constexpr std::uint32_t kLongestStallMs = 100'000'000;
constexpr int kMaxSegmentPasses = 50;

TEST(WalkerRandomPlay, TheProbeNeverOverlapsAWallCell) {
    e2e::SeededRun run;
    std::mt19937& player = run.player();
    buildWorld();
    placeWalkerAtStart();

    // The clock starts near its wrap, so that the run also passes through it.
    std::uint32_t clockMs = 0xFFFF0000u;
    int segmentLeft = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        if (segmentLeft-- <= 0) {
            for (int k : kArrowKeys) key[k] = player() % 2;
            segmentLeft = static_cast<int>(player() % kMaxSegmentPasses);
        }
        const std::uint32_t previousMs = clockMs;
        clockMs += player() % 1000 == 0 ? player() % kLongestStallMs : player() % (kLongestFrameMs + 1);
        const float seconds = passSeconds(previousMs, clockMs);
        ASSERT_GE(seconds, 0.0f) << "pass " << pass;
        ASSERT_LE(seconds, kLongestCatchUpSeconds) << "pass " << pass;
        moveWalker(seconds);
        ASSERT_TRUE(probeIsClearOfWalls()) << "pass " << pass << " at (" << walkerPos.x << ", " << walkerPos.y << ")";
    }
    for (int k : kArrowKeys) key[k] = 0;
}

}  // namespace
}  // namespace raymaze
