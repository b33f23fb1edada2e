// A million logic ticks of random pointer moves and button presses over game
// after game, checking after every tick what must always hold; and every
// dealt board cleared by a player who knows the deal. SOAK_SEED replays a
// failing run.

#include <allegro.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fresh_game.h"
#include "soak.h"

namespace quipsnap {
namespace {

constexpr int kTicks = 1'000'000;
constexpr int kMaxHoldTicks = 30;

int cardsLeft() {
    int left = 0;
    for (const Card* card : board->slots) left += card != nullptr;
    return left;
}

int cardsOfPair(int pair) {
    int count = 0;
    for (const Card* card : board->slots) count += card != nullptr && card->pair == pair;
    return count;
}

class RandomPlay : public FreshGame {
protected:
    void startAnotherGame() {
        delete board;
        gameDone = 0;
        boardCleared = 0;
        newGame();
    }
};

TEST_F(RandomPlay, InvariantsHoldEveryTickAndGamesEndExactlyWhenTheBoardIsEmpty) {
    e2e::SeededRun run;
    std::mt19937& player = run.player();  // the player's hand, apart from the game's own generator

    int gamesCleared = 0;
    int holdLeft = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        if (holdLeft-- <= 0) {
            // Mostly over a card's middle, sometimes anywhere, edges included.
            int slot = static_cast<int>(player() % kSlotCount);
            if (player() % 4 != 0 && board->slots[slot] != nullptr)
                pointAt(centreX(slot), centreY(slot), static_cast<int>(player() % 2));
            else
                pointAt(static_cast<int>(player() % kFrameWidthPx), static_cast<int>(player() % kFrameHeightPx),
                        static_cast<int>(player() % 4));
            holdLeft = static_cast<int>(player() % kMaxHoldTicks);
        }
        const int flipsBefore = flipCount;
        ++gameClock;
        updateGame();

        ASSERT_GE(turnedCount, 0) << "tick " << tick;
        ASSERT_LE(turnedCount, 2) << "tick " << tick;
        ASSERT_GE(flipCount, flipsBefore) << "tick " << tick;
        for (int pair = 0; pair < kPairCount; ++pair)
            ASSERT_NE(cardsOfPair(pair), 1) << "tick " << tick << " pair " << pair;
        ASSERT_EQ(boardCleared == 1, cardsLeft() == 0) << "tick " << tick;
        ASSERT_EQ(gameDone, boardCleared) << "tick " << tick;
        if (boardCleared) {
            ++gamesCleared;
            startAnotherGame();
        }
    }
    release();
    EXPECT_GT(gamesCleared, 0);
    RecordProperty("gamesCleared", gamesCleared);
}

// Clicking each slogan and then its company, one turn at a time, clears any
// deal in exactly twenty flips.
TEST_F(RandomPlay, EveryDealtBoardCanBeCleared) {
    for (unsigned dealSeed = 0; dealSeed < 2000; ++dealSeed) {
        SCOPED_TRACE("deal seed " + std::to_string(dealSeed));
        delete board;
        lcg::srand(dealSeed);
        gameDone = 0;
        boardCleared = 0;
        newGame();
        for (int pair = 0; pair < kPairCount; ++pair) {
            for (int side = 0; side < kSideCount; ++side) {
                holdOn(slotOf(pair, side));
                tick();
                release();
                tick();
            }
            tickUntil(revealTick + kShowTicks + 1);
            ASSERT_EQ(slotOf(pair, 0), -1);
        }
        ASSERT_EQ(boardCleared, 1);
        ASSERT_EQ(flipCount, 2 * kPairCount);
    }
}

}  // namespace
}  // namespace quipsnap
