// The games' real tick source adding ticks while the game's loop takes them:
// run under ThreadSanitizer, no race may be reported, and every tick
// delivered must run as exactly one logic step.

#include <allegro.h>
#include <gtest/gtest.h>

#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "lcg_random.h"
#include "tick_feed.h"

namespace quipsnap {
namespace {

constexpr double kMeasuredSeconds = 3.0;

TEST(GameLoopThreads, EveryDeliveredTickRunsAsExactlyOneStep) {
    backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    textLayer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    lcg::srand(1);
    newGame();

    // Each logic step adds one to the game clock; no button is down, so the
    // board stays whole and no tick is dropped.
    pendingTicks = 0;
    const int delivered =
        deliverTicksWhile(kLogicTicksPerSecond, kMeasuredSeconds, [&] { runLoopPass([](BITMAP*) {}); });

    EXPECT_EQ(gameClock + pendingTicks, delivered);
    EXPECT_NEAR(delivered, kMeasuredSeconds * kLogicTicksPerSecond, 0.2 * kMeasuredSeconds * kLogicTicksPerSecond);

    shutDown();
}

}  // namespace
}  // namespace quipsnap
