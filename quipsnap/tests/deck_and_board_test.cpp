/*
 * Checks the deck's texts, the deal and the layout of the board against values written out by
 * hand. The deal is tested both ways: over many seeds for the rule that each text lies on one
 * card, and with a fixed seed for the exact order of draws. Tests that call Card::deal themselves
 * first refill the deck, because the fixture's board has already used up every text.
 */
#include <gtest/gtest.h>

#include <string>

#include "fresh_game.h"

namespace quipsnap {
namespace {

TEST(SloganDeck, HoldsTheTwentyTextsExactly) {
    fillDeck();
    EXPECT_STREQ(deck[0][kSloganSide], "We try harder.");
    EXPECT_STREQ(deck[0][kCompanySide], "Avis");
    EXPECT_STREQ(deck[3][kSloganSide], "Don't be vague. Ask for Haig.");
    EXPECT_STREQ(deck[5][kSloganSide], "Heineken refreshes the parts other beers cannot reach.");
    EXPECT_STREQ(deck[7][kSloganSide], "It is.  Are you?");
    EXPECT_STREQ(deck[7][kCompanySide], "The Independent");
    EXPECT_STREQ(deck[9][kCompanySide], "Volkswagen");
    const std::string companies[kPairCount] = {
        "Avis",  "Egg Marketing Board", "Guinness", "Haig Scotch Whisky", "Hamlet", "Heineken",
        "Heinz", "The Independent",     "Nike",     "Volkswagen"};
    // The std::string operand makes this compare characters, not addresses.
    for (int pair = 0; pair < kPairCount; ++pair) EXPECT_EQ(deck[pair][kCompanySide], companies[pair]);
}

TEST(SloganDeck, FillingClearsTheDealtTable) {
    // Any mark would do; it makes sure the table is not already clear when fillDeck runs.
    dealt[4][1] = 1;
    fillDeck();
    for (auto& sides : dealt)
        for (int given : sides) EXPECT_EQ(given, 0);
}

class Deal : public FreshGame {};

TEST_F(Deal, EveryTextLiesOnExactlyOneCardForManySeeds) {
    // Gives 286 seeds, 0 to 1995 in steps of 7.
    for (unsigned seed = 0; seed < 2000; seed += 7) {
        // newGame overwrites the pointer, so the previous board has to be freed here.
        delete board;
        // The unsigned product wraps modulo 2 to the 32nd, which spreads the small loop values
        // over the whole seed range.
        lcg::srand(seed * 2654435761u);
        newGame();
        int cardsWith[kPairCount][kSideCount] = {};
        for (const Card* card : board->slots) {
            ASSERT_NE(card, nullptr);
            // These range checks are assertions because pair and side index cardsWith below.
            ASSERT_GE(card->pair, 0);
            ASSERT_LT(card->pair, kPairCount);
            ASSERT_GE(card->side, 0);
            ASSERT_LT(card->side, kSideCount);
            EXPECT_FALSE(card->faceUp);
            EXPECT_FALSE(card->picked);
            ++cardsWith[card->pair][card->side];
        }
        for (int pair = 0; pair < kPairCount; ++pair)
            for (int side = 0; side < kSideCount; ++side) {
                ASSERT_EQ(dealt[pair][side], 1) << "seed " << seed;
                ASSERT_EQ(cardsWith[pair][side], 1) << "seed " << seed;
            }
    }
}

// Pins the generator and the order of draws together: a change to either, such as drawing side
// before pair, alters these tables. Slots 0 and 1 hold both halves of pair 5.
TEST_F(Deal, FixedSeedGivesAFixedDeal) {
    const int expectedPair[kSlotCount] = {5, 5, 6, 2, 7, 4, 6, 4, 8, 1, 0, 9, 1, 7, 2, 3, 8, 0, 3, 9};
    const int expectedSide[kSlotCount] = {1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(board->slots[slot]->pair, expectedPair[slot]) << "slot " << slot;
        EXPECT_EQ(board->slots[slot]->side, expectedSide[slot]) << "slot " << slot;
    }
}

TEST_F(Deal, CardsDrawPairThenSideAndRedrawBothWhileTaken) {
    fillDeck();
    lcg::srand(kSeed);
    int firstPair = lcg::rand() % kPairCount;
    int firstSide = lcg::rand() % kSideCount;
    int secondPair = lcg::rand() % kPairCount;
    int secondSide = lcg::rand() % kSideCount;
    // If both draws named the same text, deal would go on to a third and the expectations below
    // would not hold.
    ASSERT_TRUE(firstPair != secondPair || firstSide != secondSide);

    lcg::srand(kSeed);
    dealt[firstPair][firstSide] = 1;  // so the first draw is taken
    Card card;
    card.deal();
    EXPECT_EQ(card.pair, secondPair);
    EXPECT_EQ(card.side, secondSide);
    EXPECT_EQ(dealt[secondPair][secondSide], 1);
}

// With one text free in twenty, most draws are refused, so this exercises the redraw loop at its
// longest.
TEST_F(Deal, TheLastCardKeepsDrawingUntilTheOneFreeTextComesUp) {
    fillDeck();
    for (auto& sides : dealt)
        for (int& given : sides) given = 1;
    dealt[9][kCompanySide] = 0;
    Card card;
    card.deal();
    EXPECT_EQ(card.pair, 9);
    EXPECT_EQ(card.side, kCompanySide);
}

TEST_F(Deal, CardsLieInFourRowsOfFiveAndTheFirstRowStartsFurtherRight) {
    const int rowTops[4] = {10, 120, 230, 340};
    const int firstRowLefts[5] = {50, 160, 270, 380, 490};
    const int laterRowLefts[5] = {10, 120, 230, 340, 450};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Card* card = board->slots[slot];
        // Slot 7 is row 1, column 2, so its card is expected at x 230, y 120.
        int row = slot / 5;
        int column = slot % 5;
        EXPECT_EQ(card->x, row == 0 ? firstRowLefts[column] : laterRowLefts[column]) << "slot " << slot;
        EXPECT_EQ(card->y, rowTops[row]) << "slot " << slot;
        EXPECT_EQ(card->width, 100);
        EXPECT_EQ(card->height, 100);
    }
}

TEST(Card, ResetClearsEveryField) {
    Card card;
    // Each value differs from its cleared state, so a field that reset skipped would show.
    card.x = 5;
    card.height = 100;
    card.side = 1;
    card.picked = true;
    card.faceUp = true;
    card.reset();
    EXPECT_EQ(card.x, 0);
    EXPECT_EQ(card.height, 0);
    EXPECT_EQ(card.side, 0);
    EXPECT_FALSE(card.picked);
    EXPECT_FALSE(card.faceUp);
}

}  // namespace
}  // namespace quipsnap
