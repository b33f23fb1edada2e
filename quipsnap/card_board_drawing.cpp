#include "card_board_drawing.h"

#include "background_pulse.h"
#include "card_board.h"
#include "slogan_deck.h"

namespace quipsnap {

BITMAP* backBuffer;
BITMAP* textLayer;

namespace {

constexpr int kTitleCentreX = kFrameWidthPx / 2;
constexpr int kTitleTopYPx = 5;
constexpr int kFlipsLeftXPx = 550;
constexpr int kInstructionsLeftXPx = 10;
constexpr int kBottomLineTopYPx = 460;

constexpr const char* kTitleText = "Quipsnap";
constexpr const char* kFlipsFormat = "Flips:  %d";
constexpr const char* kInstructionsText = "Match the slogan with the company in the least amount of flips.";

int textColour() { return makecol(255, 255, 255); }

}  // namespace

int backgroundColour(int level) { return makecol(0, level, 0); }
int cardBackColour() { return makecol(200, 0, 0); }
int outerBorderColour() { return makecol(255, 0, 0); }
int innerBorderColour() { return makecol(225, 0, 0); }

int maskColour() { return makecol(255, 0, 255); }

// A face-up card has no shape of its own: its text goes on the text layer
// whatever dest is, unwrapped, free to run over its neighbours.
void Card::draw(BITMAP* dest) const {
    if (faceUp) {
        textprintf_centre(textLayer, font, x + width / 2, y + height / 2, textColour(), "%s", deck[pair][side]);
        return;
    }
    rectfill(dest, x, y, x + width, y + height, cardBackColour());
    rect(dest, x, y, x + width, y + height, outerBorderColour());
    rect(dest, x + 1, y + 1, x + width - 1, y + height - 1, innerBorderColour());
}

void CardBoard::draw(BITMAP* dest) const {
    for (const Card* card : slots)
        if (card != nullptr) card->draw(dest);
}

void composeFrame() {
    rectfill(backBuffer, 0, 0, backBuffer->w, backBuffer->h, backgroundColour(pulseLevel));
    rectfill(textLayer, 0, 0, textLayer->w, textLayer->h, maskColour());
    board->draw(backBuffer);
    // The title comes after the cards' texts and the bottom lines after the
    // title: where texts overlap, the later one blanks the earlier.
    textprintf_centre(textLayer, font, kTitleCentreX, kTitleTopYPx, textColour(), "%s", kTitleText);
    textprintf(textLayer, font, kFlipsLeftXPx, kBottomLineTopYPx, textColour(), kFlipsFormat, flipCount);
    textprintf(textLayer, font, kInstructionsLeftXPx, kBottomLineTopYPx, textColour(), "%s", kInstructionsText);
    draw_sprite(backBuffer, textLayer, 0, 0);
}

void drawFrame(BITMAP* target) {
    composeFrame();
    draw_sprite(target, backBuffer, 0, 0);
}

}  // namespace quipsnap
