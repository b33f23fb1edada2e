#include "showcase.h"
#include "game_descriptor.h"
#include "icon_drawing.h"
#include "jumper.h"
#include "jumper_drawing.h"

namespace hopscorch {
namespace {

// The ball at the top of a jump over a block, a few points in.
void drawShowcase(BITMAP* frame) {
    Jumper game;
    game.jumping = true;
    game.ballY = 330;
    game.blockX = 36;
    game.score = 4;
    text_mode(-1);
    drawFrame(frame, game);
}

}  // namespace

const Showcase& showcase() {
    static const Showcase kShowcase = {kGameName, drawShowcase, drawIcon};
    return kShowcase;
}

}  // namespace hopscorch
