/*
 * Holds the slogans and company names as constants and copies them into the table that the cards
 * draw their text from.
 */
#include "slogan_deck.h"

#include <cstring>

namespace quipsnap {

char deck[kPairCount][kSideCount][kDeckTextSize];
int dealt[kPairCount][kSideCount];

namespace {

// Exactly as the players know them, two spaces after "It is." included.
constexpr const char* kPairTexts[kPairCount][kSideCount] = {
    {"We try harder.", "Avis"},
    {"Go to work on an egg.", "Egg Marketing Board"},
    {"Guinness is good for you.", "Guinness"},
    {"Don't be vague. Ask for Haig.", "Haig Scotch Whisky"},
    {"Happiness is a cigar called Hamlet.", "Hamlet"},
    {"Heineken refreshes the parts other beers cannot reach.", "Heineken"},
    {"Beanz Meanz Heinz.", "Heinz"},
    {"It is.  Are you?", "The Independent"},
    {"Just do it.", "Nike"},
    {"Think small.", "Volkswagen"},
};

}  // namespace

void fillDeck() {
    for (int pair = 0; pair < kPairCount; ++pair)
        for (int side = 0; side < kSideCount; ++side) {
            // strncpy adds no NUL when the text fills the count, so the last byte is set by hand;
            // the longest text, 54 characters, fits easily.
            std::strncpy(deck[pair][side], kPairTexts[pair][side], kDeckTextSize - 1);
            deck[pair][side][kDeckTextSize - 1] = '\0';
        }
    // Marks left from an earlier deal would keep Card::deal drawing without end.
    for (auto& sides : dealt)
        for (int& given : sides) given = 0;
}

}  // namespace quipsnap
