/*
 * Plays single turns on a freshly dealt board and checks the rules tick by tick: which pointer
 * positions turn a card, how long two cards show, and what a match or a mismatch leaves behind. A
 * test sets the pointer and button, advances the clock with tick or tickUntil, and then reads the
 * game's globals, such as board, turnedCount, flipCount and revealTick. Setting the pointer turns
 * nothing until the next tick. Slots of removed pairs are null, so the helpers that read a card
 * need one still lying there.
 */
#include <gtest/gtest.h>

#include "fresh_game.h"

namespace quipsnap {
namespace {

class TurnRules : public FreshGame {
protected:
    // Two slots whose cards belong to different pairs.
    void pickMismatch(int& first, int& second) {
        // Needs a full board, since it reads the cards without a null check. A pair has two cards,
        // so if slot 1 holds the partner of slot 0, slot 2 cannot, and the search ends there at
        // the latest.
        first = 0;
        second = 1;
        while (board->slots[second]->pair == board->slots[first]->pair) ++second;
    }
    // The sides are 0 and 1, so 1 - side is the other one. Call it while the card is still on the
    // board.
    static int partnerOf(int slot) {
        const Card* card = board->slots[slot];
        return slotOf(card->pair, 1 - card->side);
    }
    // Turns two cards one tick apart; returns the clock of the second turn.
    int turnTwo(int first, int second) {
        // The button stays down while the pointer moves to the second card, and each tick turns
        // one card. The clock returned is the T from which the show is counted.
        holdOn(first);
        tick();
        holdOn(second);
        tick();
        release();
        return gameClock;
    }
    static bool isUp(int slot) { return board->slots[slot]->faceUp; }
};

// Card 7 lies from x 230 to 330 and from y 120 to 220.
struct PointerCase {
    // The buttons are Allegro's mouse_b bits: 1 is left, 2 right, 4 middle, and 3 is left and
    // right together.
    int x, y, buttons;
    bool turns;
};

void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << '{' << c.x << ", " << c.y << ", " << c.buttons << ", " << std::boolalpha << c.turns << '}';
}

// TurnRules already brings gtest's Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class PointerOnCard : public TurnRules, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerOnCard, TurnsOnlyStrictlyInsideWithTheLeftButton) {
    // The cases are fixed pixels, so a changed layout stops here rather than failing as a wrong
    // rule.
    ASSERT_EQ(board->slots[7]->x, 230);
    ASSERT_EQ(board->slots[7]->y, 120);
    pointAt(GetParam().x, GetParam().y, GetParam().buttons);
    tick();
    EXPECT_EQ(isUp(7), GetParam().turns);
    EXPECT_EQ(flipCount, GetParam().turns ? 1 : 0);
    EXPECT_EQ(turnedCount, GetParam().turns ? 1 : 0);
    for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_TRUE(slot == 7 || !isUp(slot)) << "slot " << slot;
}

// All four edges are outside: x 230 and 330 turn nothing, 231 and 329 do, and likewise y 120 and
// 220 against 121 and 219. Of the button cases, 3 turns the card because it includes the left one.
INSTANTIATE_TEST_SUITE_P(Edges, PointerOnCard,
                         ::testing::Values(PointerCase{230, 170, 1, false}, PointerCase{231, 170, 1, true},
                                           PointerCase{329, 170, 1, true}, PointerCase{330, 170, 1, false},
                                           PointerCase{280, 120, 1, false}, PointerCase{280, 121, 1, true},
                                           PointerCase{280, 219, 1, true}, PointerCase{280, 220, 1, false},
                                           PointerCase{280, 170, 0, false}, PointerCase{280, 170, 2, false},
                                           PointerCase{280, 170, 3, true}, PointerCase{280, 170, 4, false}));

TEST_F(TurnRules, TurningCountsAFlipAndMarksTheCardPicked) {
    holdOn(3);
    tick();
    const Card* card = board->slots[3];
    EXPECT_TRUE(card->faceUp);
    EXPECT_TRUE(card->picked);
    EXPECT_EQ(turnedCount, 1);
    EXPECT_EQ(flipCount, 1);
    EXPECT_EQ(revealTick, kNoTurnOnShow);  // one card has no time limit
}

TEST_F(TurnRules, APickedCardIgnoresAHeldButtonAndASecondClick) {
    holdOn(3);
    // Far longer than the 100 ticks two cards are shown, so a lone card that timed out would be
    // caught.
    for (int i = 0; i < 300; ++i) tick();
    release();
    tick();
    holdOn(3);
    tick();
    EXPECT_TRUE(isUp(3));
    EXPECT_EQ(turnedCount, 1);
    EXPECT_EQ(flipCount, 1);
}

TEST_F(TurnRules, AButtonHeldAcrossCardsTurnsTheNextOneTooWithoutARelease) {
    holdOn(10);
    tick();
    holdOn(11);  // still held
    tick();
    EXPECT_TRUE(isUp(10));
    EXPECT_TRUE(isUp(11));
    EXPECT_EQ(turnedCount, 2);
    EXPECT_EQ(flipCount, 2);
    EXPECT_EQ(revealTick, gameClock);
}

TEST_F(TurnRules, ThePairShowsThroughTPlusAHundredAndResolvesAtTPlusAHundredAndOne) {
    int first, second;
    pickMismatch(first, second);
    int reveal = turnTwo(first, second);
    // With the second turn at clock 50, both cards are still up after tick 150, and the single
    // tick to 151 turns them back.
    tickUntil(reveal + kShowTicks);
    EXPECT_TRUE(isUp(first));
    EXPECT_TRUE(isUp(second));
    EXPECT_EQ(turnedCount, 2);
    tick();
    EXPECT_FALSE(isUp(first));
    EXPECT_FALSE(isUp(second));
    EXPECT_EQ(turnedCount, 0);
    EXPECT_EQ(revealTick, kNoTurnOnShow);
}

TEST_F(TurnRules, AMismatchTurnsBothBackAndKeepsBothFlips) {
    int first, second;
    pickMismatch(first, second);
    int reveal = turnTwo(first, second);
    tickUntil(reveal + kShowTicks + 1);
    for (int slot : {first, second}) {
        ASSERT_NE(board->slots[slot], nullptr);
        EXPECT_FALSE(board->slots[slot]->faceUp);
        EXPECT_FALSE(board->slots[slot]->picked);
    }
    EXPECT_EQ(flipCount, 2);

    holdOn(first);  // and it can be turned again
    tick();
    EXPECT_TRUE(isUp(first));
    EXPECT_EQ(flipCount, 3);
}

TEST_F(TurnRules, AMatchLeavesTheBoardForGoodAndItsPlaceTakesNoClicks) {
    int slogan = slotOf(4, kSloganSide);
    int company = partnerOf(slogan);
    // Taken while the card still lies there, since the click below aims at the place it has left.
    int companyX = centreX(company), companyY = centreY(company);
    // The company is turned first here and the slogan first in the full game below, so either
    // order must match.
    int reveal = turnTwo(company, slogan);
    tickUntil(reveal + kShowTicks + 1);
    EXPECT_EQ(board->slots[slogan], nullptr);
    EXPECT_EQ(board->slots[company], nullptr);
    EXPECT_EQ(turnedCount, 0);
    EXPECT_EQ(gameDone, 0);

    pointAt(companyX, companyY, 1);
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(board->slots[company], nullptr);
    EXPECT_EQ(turnedCount, 0);
    EXPECT_EQ(flipCount, 2);
}

// From the tick after the second turn up to the tick of resolution no click
// is tested; the tick after resolution tests them again.
TEST_F(TurnRules, ClicksDuringTheShowCountNothingAndAHeldButtonActsRightAfter) {
    int first, second;
    pickMismatch(first, second);
    // The last of the twenty slots; pickMismatch goes no further than slot 2, so this is a third
    // card.
    int other = 19;
    int reveal = turnTwo(first, second);
    holdOn(other);
    // For a reveal at T this checks the ticks T+1 to T+101, the resolving one included. The held
    // button then turns the card at T+102.
    while (gameClock < reveal + kShowTicks + 1) {
        tick();
        ASSERT_FALSE(isUp(other)) << "clock " << gameClock;
        ASSERT_EQ(flipCount, 2);
    }
    tick();
    EXPECT_TRUE(isUp(other));
    EXPECT_EQ(turnedCount, 1);
    EXPECT_EQ(flipCount, 3);
}

TEST_F(TurnRules, TheGameEndsInTheTickThatRemovesTheTenthPair) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        EXPECT_EQ(gameDone, 0) << "before pair " << pair;
        EXPECT_EQ(boardCleared, 0);
        // Looks the slots up afresh for each pair. Each round ends on the resolving tick, so the
        // next pair's first click counts at once.
        int reveal = turnTwo(slotOf(pair, kSloganSide), slotOf(pair, kCompanySide));
        tickUntil(reveal + kShowTicks + 1);
        EXPECT_EQ(slotOf(pair, kSloganSide), -1);
    }
    // Read with no further tick after the last removal, so an end that came one tick late would
    // fail.
    EXPECT_EQ(gameDone, 1);
    EXPECT_EQ(boardCleared, 1);
    EXPECT_EQ(flipCount, 20);
    for (const Card* card : board->slots) EXPECT_EQ(card, nullptr);
}

}  // namespace
}  // namespace quipsnap
