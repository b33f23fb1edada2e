#include "jumper.h"
#include "jumper_drawing.h"
#include "showcase.h"

// The ball at the top of a jump over a block, a few points in.
void drawHopscorchShowcase(BITMAP* frame) {
    Jumper game;
    game.jumping = true;
    game.ballY = 330;
    game.blockX = 36;
    game.score = 4;
    text_mode(-1);
    drawFrame(frame, game);
}
