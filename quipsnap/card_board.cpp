/*
 * Deals the cards, turns those clicked and settles each turn, one logic tick at a time. While
 * fewer than two cards are turned, a tick offers the button to every card; after that it only
 * waits, then resolves the turn and opens the next. The cards and the board share the turn through
 * turnedCount and revealTick, and dealing draws on the dealt table, which must have been cleared
 * first.
 */
#include "card_board.h"

#include <allegro.h>

#include <cstdlib>

#include "lcg_random.h"
#include "presentation.h"
#include "slogan_deck.h"

namespace quipsnap {

int turnedCount;
int revealTick;
int flipCount;
int gameClock;
int gameDone;
int boardCleared;
CardBoard* board;

namespace {

constexpr int kCardGapPx = 10;
constexpr int kCardPitchPx = kCardSizePx + kCardGapPx;
constexpr int kFirstRowLeftXPx = 50;
constexpr int kRowLeftXPx = 10;  // every row after the first starts here
constexpr int kTopRowYPx = 10;
constexpr int kRowEndXPx = 630;
constexpr int kLeftButton = 1;

}  // namespace

void Card::reset() {
    x = 0;
    y = 0;
    width = 0;
    height = 0;
    pair = 0;
    side = 0;
    picked = false;
    faceUp = false;
}

void Card::deal() {
    int drawnPair = lcg::rand() % kPairCount;
    int drawnSide = lcg::rand() % kSideCount;
    // Ends only while some text is still free: twenty cards use up all twenty, so a second deal
    // needs fillDeck first.
    while (dealt[drawnPair][drawnSide] == 1) {
        drawnPair = lcg::rand() % kPairCount;
        drawnSide = lcg::rand() % kSideCount;
    }
    dealt[drawnPair][drawnSide] = 1;
    pair = drawnPair;
    side = drawnSide;
}

void Card::checkClick() {
    // Strict on all four sides: the card's edge pixels do not count.
    const FramePoint pointer = pointerInFrame();
    bool inside = pointer.x > x && pointer.x < x + width && pointer.y > y && pointer.y < y + height;
    // The picked test keeps a button held over several ticks from counting the same card again.
    if (inside && (mouse_b & kLeftButton) && !picked) turnOver();
}

void Card::turnOver() {
    faceUp = true;
    ++turnedCount;
    picked = true;
    ++flipCount;
    if (turnedCount >= 2) revealTick = gameClock;
}

CardBoard::~CardBoard() {
    for (Card* card : slots) delete card;
}

void CardBoard::layOut() {
    int x = kFirstRowLeftXPx;
    int y = kTopRowYPx;
    for (Card*& slot : slots) {
        slot = new Card;
        slot->x = x;
        slot->y = y;
        slot->width = kCardSizePx;
        slot->height = kCardSizePx;
        slot->deal();
        x += kCardPitchPx;
        // The limit is 530: the first row runs 50 to 490 and wraps at 600, later rows run 10 to
        // 450 and wrap at 560, five cards each.
        if (x > kRowEndXPx - kCardSizePx) {
            x = kRowLeftXPx;
            y += kCardPitchPx;
        }
    }
}

void CardBoard::tick() {
    if (turnedCount < 2) {
        for (Card* card : slots)
            if (card != nullptr) card->checkClick();
        return;
    }
    // Strictly greater: a pair completed at tick 40 still shows at 140 and is resolved at 141.
    if (std::abs(gameClock - revealTick) > kShowTicks) {
        revealTick = kNoTurnOnShow;
        resolve();
    }
}

void CardBoard::resolve() {
    // The first face-up card met is matched against every later one.
    int firstSlot = -1;
    int firstPair = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Card* card = slots[slot];
        if (card == nullptr || !card->faceUp) continue;
        if (firstSlot < 0) {
            firstSlot = slot;
            firstPair = card->pair;
        } else if (card->pair == firstPair) {
            delete slots[firstSlot];
            // An emptied slot must be null, as the loop below, tick and the destructor all visit
            // it again.
            slots[firstSlot] = nullptr;
            delete card;
            slots[slot] = nullptr;
        }
    }

    bool anyLeft = false;
    for (Card* card : slots) {
        if (card == nullptr) continue;
        card->faceUp = false;
        card->picked = false;
        anyLeft = true;
    }
    if (!anyLeft) {
        gameDone = 1;
        boardCleared = 1;
    }
    turnedCount = 0;
}

}  // namespace quipsnap
