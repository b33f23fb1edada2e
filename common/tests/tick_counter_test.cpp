/*
 * Checks that three direct calls of tickHandler raise pendingTicks from zero to three.
 */
#include <gtest/gtest.h>

#include "tick_counter.h"

namespace {

TEST(TickCounter, TheHandlerAddsOneTickPerCall) {
    pendingTicks = 0;
    tickHandler();
    tickHandler();
    tickHandler();
    EXPECT_EQ(pendingTicks, 3);
    pendingTicks = 0;
}

}  // namespace
