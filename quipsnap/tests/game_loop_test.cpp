/*
 * Runs the game's loop, one pass at a time through runLoopPass or whole through runGame, without a
 * real timer. Tests put a number into pendingTicks, run the loop and check how many ticks it took,
 * what they did to the clock and board, and what the frame laid onto target shows.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "fresh_game.h"
#include "ink_box.h"

namespace quipsnap {
namespace {

class GameLoop : public FreshFrame {
protected:
    void TearDown() override {
        key[KEY_ESC] = 0;
        forgetQuitRequest();
        FreshFrame::TearDown();
    }
    // Clears pairs 0 to 8 and turns both cards of pair 9; returns the clock
    // of the second turn.
    int turnTheLastPair() {
        // Cards are looked up by text because the deal is shuffled. The wait of kShowTicks + 1
        // ticks lets a matched pair leave the board before the next is turned; the last pair skips
        // it and stays face up.
        for (int pair = 0; pair < kPairCount; ++pair) {
            for (int side : {kSloganSide, kCompanySide}) {
                holdOn(slotOf(pair, side));
                tick();
            }
            release();
            if (pair == kPairCount - 1) break;
            tickUntil(gameClock + kShowTicks + 1);
        }
        return gameClock;
    }
};

TEST_F(GameLoop, EveryWaitingTickRunsBeforeThePassesFrame) {
    pendingTicks = 6;
    runLoopPass(layOntoTarget());
    EXPECT_EQ(pendingTicks, 0);
    EXPECT_EQ(gameClock, 6);
    EXPECT_EQ(pulseLevel, 1);  // the first pulse step comes with the tick at clock 6
    // A green of 1 shows that the frame was drawn after the six ticks; drawn before them it would
    // still be black.
    EXPECT_EQ(getpixel(target, 0, 0), makecol(0, 1, 0));
}

TEST_F(GameLoop, APassWithNoTickWaitingStillDrawsItsFrame) {
    runLoopPass(layOntoTarget());
    EXPECT_EQ(gameClock, 0);
    EXPECT_EQ(getpixel(target, 0, 0), black);
    EXPECT_EQ(getpixel(target, 100, 60), cardBack);
}

TEST_F(GameLoop, ATickTurnsACardUnderTheHeldButton) {
    holdOn(9);
    pendingTicks = 1;
    runLoopPass(layOntoTarget());
    EXPECT_TRUE(board->slots[9]->faceUp);
    EXPECT_EQ(flipCount, 1);
}

TEST_F(GameLoop, TicksWaitingWhenTheBoardIsClearedAreDroppedAndTheFrameShowsItEmpty) {
    int reveal = turnTheLastPair();
    EXPECT_EQ(flipCount, 20);
    pendingTicks = 200;
    runLoopPass(layOntoTarget());
    EXPECT_EQ(gameClock, reveal + kShowTicks + 1);
    // The pass stops at the tick that clears the board, having used kShowTicks + 1 of the 200.
    EXPECT_EQ(pendingTicks, 200 - kShowTicks - 1);
    EXPECT_EQ(boardCleared, 1);
    EXPECT_EQ(gameDone, 1);
    EXPECT_TRUE(inkBox(target, cardBack).empty());
    EXPECT_TRUE(inkBox(target, outerBorder).empty());
}

class QuitAtTheStart : public GameLoop, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitAtTheStart, EndsBeforeAnyTickOrFrameAndFreesTheFrame) {
    delete board;  // runGame deals its own
    board = nullptr;
    if (GetParam())
        key[KEY_ESC] = 1;
    else
        pressCloseButton();
    pendingTicks = 5;
    // The fixture's two layers are freed in here and their pointers set to null, so TearDown has
    // nothing left to free twice.
    runGame();
    EXPECT_EQ(gameClock, 0);
    EXPECT_EQ(pendingTicks, 5);
    EXPECT_EQ(gameDone, 1);
    EXPECT_EQ(board, nullptr);
    EXPECT_EQ(backBuffer, nullptr);
    EXPECT_EQ(textLayer, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EscapeOrCloseButton, QuitAtTheStart, ::testing::Bool());

}  // namespace
}  // namespace quipsnap
