#pragma once
// Quipsnap's rules: twenty face-down cards dealt from the slogan deck, turned
// by holding the left mouse button over them, two at a time. A turned pair
// stays on show for a while; then a slogan and its company leave the board and
// any other pair turns face down again. Coordinates are pixels of the 640x480
// frame, y downwards. Everything here runs once per logic tick.

#include <climits>

struct BITMAP;

namespace quipsnap {

constexpr int kSlotCount = 20;
constexpr int kCardSizePx = 100;
constexpr int kShowTicks = 100;         // a turned pair stays up through T + 100
constexpr int kNoTurnOnShow = INT_MAX;  // revealTick while no pair is on show

// Turn and game state, read and set by the rules below and by the main loop.
extern int turnedCount;   // cards turned in the current turn, 0 to 2
extern int revealTick;    // gameClock when the second card of the turn went up
extern int flipCount;     // cards turned since the game began
extern int gameClock;     // logic ticks run so far; never reset during play
extern int gameDone;      // 1 ends the main loop
extern int boardCleared;  // 1 once the last pair has left the board

class Card {
public:
    Card() { reset(); }

    void reset();
    // Picks a (pair, side) that no card of this deal carries yet.
    void deal();
    // Turns the card when the left button is down strictly inside it.
    void checkClick();
    void turnOver();
    // A back on dest, or the text on the text layer when face up.
    void draw(BITMAP* dest) const;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int pair = 0;
    int side = 0;
    bool picked = false;  // turned this turn, so it ignores the button
    bool faceUp = false;
};

class CardBoard {
public:
    CardBoard() { layOut(); }
    // The cards still on the board go with it.
    ~CardBoard();
    CardBoard(const CardBoard&) = delete;
    CardBoard& operator=(const CardBoard&) = delete;

    // Places twenty new cards in four rows and deals each one.
    void layOut();
    void tick();
    // Ends a turn: a matching pair leaves the board, every other card goes face down.
    void resolve();
    void draw(BITMAP* dest) const;

    Card* slots[kSlotCount] = {};  // null once a card has left the board
};

extern CardBoard* board;

}  // namespace quipsnap
