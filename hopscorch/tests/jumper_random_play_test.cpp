// A million passes of random Space presses, checking after every pass what
// must always hold. SOAK_SEED replays a failing run.

#include <allegro.h>
#include <gtest/gtest.h>

#include <random>

#include "jumper.h"
#include "lcg_random.h"
#include "soak.h"

namespace hopscorch {
namespace {

constexpr int kPasses = 1'000'000;
constexpr int kHighestScore = 53;
constexpr int kJumpPeakY = 320;

TEST(JumperRandomPlay, InvariantsHoldEveryPass) {
    e2e::SeededRun run;
    std::mt19937& player = run.player();  // the player's hand, apart from the game's own generator
    std::uniform_int_distribution<int> pressLength(0, 40);
    lcg::srand(1);

    Jumper game;
    int spaceLeft = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        if (spaceLeft == 0 && player() % 16 == 0) spaceLeft = pressLength(player);
        key[KEY_SPACE] = spaceLeft > 0;
        if (spaceLeft > 0) --spaceLeft;

        const int scoreBefore = game.score;
        updateGame(game);

        ASSERT_GE(game.score, scoreBefore) << "pass " << pass;
        ASSERT_LE(game.score, kHighestScore) << "pass " << pass;
        ASSERT_GE(game.ballY, kJumpPeakY) << "pass " << pass;
        ASSERT_LE(game.ballY, kBallRestYPx) << "pass " << pass;
        ASSERT_GE(game.cheerTimer, 0) << "pass " << pass;
        ASSERT_LE(game.cheerTimer, kCheerPasses) << "pass " << pass;
        // The largest gap is 24 + 50, the smallest 0 + 50 - 53.
        ASSERT_GE(game.gapCounter, 50 - kHighestScore) << "pass " << pass;
        ASSERT_LE(game.gapCounter, 74) << "pass " << pass;
    }
    key[KEY_SPACE] = 0;
}

}  // namespace
}  // namespace hopscorch
