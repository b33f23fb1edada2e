/*
 * Steps the background pulse alone, without the board's turn rules, by advancing gameClock and
 * calling stepPulse once per tick, then checks the level and direction reached.
 */
#include <gtest/gtest.h>

#include "fresh_game.h"

namespace quipsnap {
namespace {

struct PulseCase {
    int clock;
    int level;
    bool rising;
};

void PrintTo(const PulseCase& c, std::ostream* out) {
    *out << '{' << c.clock << ", " << c.level << ", " << std::boolalpha << c.rising << '}';
}

class Pulse : public FreshGame, public ::testing::WithParamInterface<PulseCase> {};

// The level after every tick from a new game up to the given clock.
TEST_P(Pulse, StepsEverySixthTickAndTurnsAtTheEnds) {
    while (gameClock < GetParam().clock) {
        ++gameClock;
        stepPulse();
        ASSERT_GE(pulseLevel, 0);
        ASSERT_LE(pulseLevel, 255);
    }
    EXPECT_EQ(pulseLevel, GetParam().level);
    EXPECT_EQ(pulseRising, GetParam().rising);
}

// One sweep takes 255 steps of six ticks, 1530 ticks in all, and the direction flips on the very
// step that reaches an end. At clock 3059, 509 steps are done: 255 up and 254 down, which leaves
// level 1.
INSTANTIATE_TEST_SUITE_P(Clocks, Pulse,
                         ::testing::Values(PulseCase{5, 0, true}, PulseCase{6, 1, true}, PulseCase{11, 1, true},
                                           PulseCase{12, 2, true}, PulseCase{1529, 254, true},
                                           PulseCase{1530, 255, false}, PulseCase{1536, 254, false},
                                           PulseCase{3059, 1, false}, PulseCase{3060, 0, true},
                                           PulseCase{3066, 1, true}, PulseCase{6120, 0, true}));

}  // namespace
}  // namespace quipsnap
