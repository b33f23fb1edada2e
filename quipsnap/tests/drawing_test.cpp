/*
 * Draws whole frames from a freshly dealt board and reads them back pixel by pixel. Tests set card
 * slots, flipCount or pulseLevel by hand, call drawFrame on the fixture's target bitmap and
 * compare colours there. Text is checked without knowing any glyph's shape: the box around the
 * white ink is held against the 8x8 cells the string should occupy. No tick runs here, so two
 * frames of one test differ only by what the test itself changed between them.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "frame.h"
#include "fresh_game.h"
#include "ink_box.h"

namespace quipsnap {
namespace {

constexpr int kGlyphPx = 8;

// The character cells of a line of 8x8 text, cut at the frame's edges.
InkBox cells(int left, int top, int length) {
    // Right and bottom are inclusive, hence the -1. For 54 characters centred on x 60, left is 60
    // - 216 = -156 and right is 275, so the box is cut to 0..275.
    return {std::max(left, 0), top, std::min(left + length * kGlyphPx - 1, kFrameWidthPx - 1), top + kGlyphPx - 1};
}
InkBox centredCells(int centreX, int top, int length) { return cells(centreX - length * kGlyphPx / 2, top, length); }
// Empty ink fails, so a text that was not drawn at all cannot pass as lying inside its cells.
bool within(const InkBox& ink, const InkBox& box) {
    return !ink.empty() && ink.left >= box.left && ink.right <= box.right && ink.top >= box.top &&
           ink.bottom <= box.bottom;
}
// Ink that fills its cells from the first to the last: it starts in the first
// cell and ends in the last.
bool spans(const InkBox& ink, const InkBox& box) {
    // A glyph may leave blank columns in its cell, so the ink may stop up to seven pixels short of
    // the box at each end.
    return within(ink, box) && ink.left < box.left + kGlyphPx && ink.right > box.right - kGlyphPx;
}
int count(BITMAP* bitmap, int colour, const InkBox& box) {
    int found = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) found += getpixel(bitmap, x, y) == colour;
    return found;
}

class Drawing : public FreshFrame {
protected:
    // Overwrites what the deal put in the slot, so a test knows the string whatever the shuffle
    // gave. Another slot may then carry the same text.
    void showFaceUp(int slot, int pair, int side) {
        board->slots[slot]->pair = pair;
        board->slots[slot]->side = side;
        board->slots[slot]->faceUp = true;
    }
    // Where each white pixel of the frame lies.
    std::vector<bool> whiteMask() const {
        // Filled row by row: pixel (x, y) has index y * kFrameWidthPx + x, which inBox() takes
        // apart again.
        std::vector<bool> mask;
        for (int y = 0; y < kFrameHeightPx; ++y)
            for (int x = 0; x < kFrameWidthPx; ++x) mask.push_back(getpixel(target, x, y) == white);
        return mask;
    }
    static bool inBox(int index, const InkBox& box) {
        int x = index % kFrameWidthPx, y = index / kFrameWidthPx;
        return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
    }
};

TEST_F(Drawing, FirstFrameShowsTwentyRedBacksOnBlackWithTheCounterAtZero) {
    drawFrame(target);
    for (const Card* card : board->slots) {
        int x = card->x, y = card->y;
        // The middle of the top edge is not sampled: on the card centred on x 320 the title
        // crosses that border.
        for (auto [px, py] : {std::pair{x, y}, {x + 100, y}, {x, y + 100}, {x + 100, y + 100}, {x + 50, y + 100}})
            EXPECT_EQ(getpixel(target, px, py), outerBorder) << px << "," << py;
        for (auto [px, py] : {std::pair{x + 1, y + 1}, {x + 99, y + 99}, {x + 1, y + 50}, {x + 50, y + 99}})
            EXPECT_EQ(getpixel(target, px, py), innerBorder) << px << "," << py;
        EXPECT_EQ(getpixel(target, x + 2, y + 2), cardBack);
        EXPECT_EQ(getpixel(target, x + 50, y + 50), cardBack);
        EXPECT_EQ(getpixel(target, x + 98, y + 98), cardBack);
        // 101x101: the pixels just outside are background.
        EXPECT_EQ(getpixel(target, x - 1, y + 50), black);
        EXPECT_EQ(getpixel(target, x + 101, y + 50), black);
        EXPECT_EQ(getpixel(target, x + 50, y + 101), black);
    }
    EXPECT_EQ(getpixel(target, 0, 0), black);
    EXPECT_EQ(getpixel(target, 639, 479), black);
    // A pixel of the mask colour would mean that a text's background was copied into the frame
    // instead of being skipped.
    EXPECT_EQ(count(target, maskColour(), InkBox{0, 0, 639, 479}), 0);

    EXPECT_TRUE(within(inkBox(target, white, 0, 20), centredCells(320, 5, 8)));
    InkBox bottomLines = inkBox(target, white, 440, 479);
    // One box holds both texts of the bottom line: the instructions from x 10 and the counter's
    // nine cells, which end at 550 + 72 - 1 = 621.
    EXPECT_TRUE(spans(bottomLines, InkBox{10, 460, 550 + 9 * kGlyphPx - 1, 467})) << bottomLines;
    // The instructions end at x 513, the counter starts at 550.
    EXPECT_EQ(count(target, white, InkBox{514, 460, 549, 467}), 0);
}

TEST_F(Drawing, TheTitleIsDrawnOverTheMiddleCardsTopBorder) {
    drawFrame(target);
    InkBox title = cells(320 - 32, 5, 8);
    InkBox border = {title.left, 10, title.right, 10};
    EXPECT_GT(count(target, white, border), 0);
    // Between the glyphs the border shows: the title's background is masked.
    EXPECT_GT(count(target, outerBorder, border), 0);
    // Together the two colours must make up all 64 pixels under the title's eight cells, so no
    // third colour, such as a solid text background, can hide here.
    EXPECT_EQ(count(target, outerBorder, border) + count(target, white, border), title.right - title.left + 1);
}

TEST_F(Drawing, TheCounterShowsTheFlips) {
    flipCount = 37;
    drawFrame(target);
    std::vector<bool> withThirtySeven = whiteMask();
    flipCount = 0;
    drawFrame(target);
    // Only flipCount changed between the two frames, so any difference in white pixels comes from
    // the counter.
    EXPECT_NE(whiteMask(), withThirtySeven);
    EXPECT_TRUE(within(inkBox(target, white, 460, 467), InkBox{10, 460, 550 + 9 * kGlyphPx - 1, 467}));
}

TEST_F(Drawing, AFaceUpCardShowsOnlyItsWhiteTextOverTheBackground) {
    pulseLevel = 90;
    showFaceUp(12, 0, kCompanySide);  // "Avis" on the card at (230, 230)
    drawFrame(target);
    const int background = makecol(0, 90, 0);
    InkBox card = {230, 230, 330, 330};
    InkBox text = centredCells(280, 280, 4);
    EXPECT_TRUE(spans(inkBox(target, white, 230, 330), text));
    int whitePixels = count(target, white, card);
    // Background and white must add up to the card's full 10201 pixels, which leaves no room for a
    // border or back colour.
    EXPECT_EQ(count(target, background, card) + whitePixels, 101 * 101);
    EXPECT_GT(whitePixels, 0);
}

struct LongTextCase {
    int slot;
    int centreX;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// LongTextCase; failures then name the slot and centre instead of raw bytes.
void PrintTo(const LongTextCase& c, std::ostream* out) { *out << '{' << c.slot << ", " << c.centreX << '}'; }

class LongestText : public Drawing, public ::testing::WithParamInterface<LongTextCase> {};

TEST_P(LongestText, RunsOverTheNeighboursAndIsCutAtTheScreenEdge) {
    const Card* card = board->slots[GetParam().slot];
    // The expected cells are worked out from centreX and a length of 54, so the layout and the
    // deck's string are both confirmed before the frame is judged.
    ASSERT_EQ(card->x + 50, GetParam().centreX);
    showFaceUp(GetParam().slot, 5, kSloganSide);
    ASSERT_EQ(std::strlen(deck[5][kSloganSide]), 54u);
    drawFrame(target);
    int top = card->y + 50;
    InkBox text = inkBox(target, white, top, top + 7);
    EXPECT_TRUE(spans(text, centredCells(GetParam().centreX, top, 54))) << text;
}

// Cut on the left, whole on the third card of a row and the fourth of the
// later rows, cut on the right.
INSTANTIATE_TEST_SUITE_P(Slots, LongestText,
                         ::testing::Values(LongTextCase{0, 100}, LongTextCase{5, 60}, LongTextCase{2, 320},
                                           LongTextCase{8, 390}, LongTextCase{4, 540}, LongTextCase{19, 500}));

TEST_F(Drawing, TheLongestTextLiesInFrontOfTheNeighbouringBacks) {
    showFaceUp(2, 5, kSloganSide);
    drawFrame(target);
    // Centred on x 320, the 54 characters reach from x 104 to 535 and so cross the whole width of
    // card 1.
    InkBox neighbourRow = {162, 60, 258, 67};  // inside the borders of card 1
    EXPECT_GT(count(target, white, neighbourRow), 0);
    EXPECT_GT(count(target, cardBack, neighbourRow), 0);
    EXPECT_EQ(count(target, white, neighbourRow) + count(target, cardBack, neighbourRow), 97 * 8);
}

TEST_F(Drawing, TheLaterTextBlanksTheEarlierWhereTheyOverlap) {
    // Slot 5 is centred on x 60 and slot 6 on x 170, both with tops at y 170.
    showFaceUp(5, 5, kSloganSide);
    // Three frames are compared: the long text alone, the short one alone, then both. Turning slot
    // 5 back down keeps its pair and side, so setting faceUp again is enough to bring the long
    // text back.
    drawFrame(target);
    std::vector<bool> longAlone = whiteMask();
    board->slots[5]->faceUp = false;
    showFaceUp(6, 0, kCompanySide);
    drawFrame(target);
    std::vector<bool> shortAlone = whiteMask();
    board->slots[5]->faceUp = true;
    drawFrame(target);
    std::vector<bool> both = whiteMask();

    InkBox shortCells = centredCells(170, 170, 4);
    int differingInside = 0;
    for (size_t i = 0; i < both.size(); ++i) {
        int index = static_cast<int>(i);
        // Inside the short text's cells, x 154 to 185, the frame with both must match the short
        // text alone, gaps between strokes included; elsewhere it must match the long text alone.
        if (inBox(index, shortCells)) {
            EXPECT_EQ(both[i], shortAlone[i]) << "at " << index % kFrameWidthPx << "," << index / kFrameWidthPx;
            differingInside += longAlone[i] != shortAlone[i];
        } else {
            EXPECT_EQ(both[i], longAlone[i]) << "at " << index % kFrameWidthPx << "," << index / kFrameWidthPx;
        }
    }
    EXPECT_GT(differingInside, 0);  // the long text did have ink there to blank
}

TEST_F(Drawing, ABoardWithNoCardsShowsOnlyTheBackgroundAndTheThreeLines) {
    // Taken by reference so that the slot itself becomes null; a copy would leave the board
    // holding pointers to deleted cards.
    for (Card*& card : board->slots) {
        delete card;
        card = nullptr;
    }
    pulseLevel = 200;
    drawFrame(target);
    const int background = makecol(0, 200, 0);
    int whitePixels = count(target, white, InkBox{0, 0, 639, 479});
    EXPECT_EQ(count(target, background, InkBox{0, 0, 639, 479}) + whitePixels, kFrameWidthPx * kFrameHeightPx);
    // White pixels found in the title's cells and the bottom line's rows must account for all
    // those in the frame, so no card text is left behind.
    EXPECT_EQ(whitePixels, count(target, white, cells(288, 5, 8)) + count(target, white, InkBox{10, 460, 639, 467}));
}

}  // namespace
}  // namespace quipsnap
