#include "showcase.h"
#include "background_pulse.h"
#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "game_descriptor.h"
#include "icon_drawing.h"
#include "lcg_random.h"

namespace quipsnap {
namespace {

constexpr unsigned kShowcaseSeed = 1767225600;
constexpr int kTicksBeforeTurning = 480;  // the pulse well on its way to green
constexpr int kFirstTurnedSlot = 6;
constexpr int kSecondTurnedSlot = 13;

// A few seconds into a game, two cards turned up.
void drawShowcase(BITMAP* frame) {
    lcg::srand(kShowcaseSeed);
    backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    textLayer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    text_mode(maskColour());
    newGame();
    pendingTicks = kTicksBeforeTurning;
    runLoopPass([frame](BITMAP* composed) { draw_sprite(frame, composed, 0, 0); });
    board->slots[kFirstTurnedSlot]->turnOver();
    board->slots[kSecondTurnedSlot]->turnOver();
    drawFrame(frame);
    shutDown();
}

}  // namespace

const Showcase& showcase() {
    static const Showcase kShowcase = {kGameName, drawShowcase, drawIcon};
    return kShowcase;
}

}  // namespace quipsnap
