// The tick counter with Allegro's real timer thread adding ticks while the
// loop takes them: run under ThreadSanitizer, no race may be reported, and
// every tick delivered must run as exactly one logic step.

#include <allegro.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "lcg_random.h"
#include "x_session.h"

namespace {

constexpr double kMeasuredSeconds = 3.0;

std::atomic<int> ticksDelivered{0};

void countingTickHandler() {
    tickHandler();
    ++ticksDelivered;
}

TEST(GameLoopThreads, EveryDeliveredTickRunsAsExactlyOneStep) {
    e2e::XServer server;  // Allegro's timer starts only with a system driver, which needs X
    setenv("DISPLAY", server.display().c_str(), 1);
    ASSERT_EQ(allegro_init(), 0) << allegro_error;
    ASSERT_EQ(install_timer(), 0);
    set_color_depth(32);
    backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    textLayer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    BITMAP* shown = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    lcg::srand(1);
    newGame();

    // Each logic step adds one to the game clock; no button is down, so the
    // board stays whole and no tick is dropped.
    pendingTicks = 0;
    ASSERT_EQ(install_int_ex(countingTickHandler, BPS_TO_TIMER(kLogicTicksPerSecond)), 0);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kMeasuredSeconds))
        runPass(shown);
    remove_int(countingTickHandler);

    EXPECT_EQ(gameClock + pendingTicks, ticksDelivered.load());
    EXPECT_NEAR(ticksDelivered.load(), kMeasuredSeconds * kLogicTicksPerSecond,
                0.2 * kMeasuredSeconds * kLogicTicksPerSecond);
    RecordProperty("ticks", ticksDelivered.load());

    destroy_bitmap(shown);
    shutDown();
    allegro_exit();
}

}  // namespace
