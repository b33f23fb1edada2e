#pragma once
// Hopscorch's pictures. Each draws into the bitmap it is given and changes no
// game state; the title and game-over lines are drawn over what the target
// already holds.

#include <allegro.h>

#include "jumper.h"

namespace hopscorch {

void drawTitleScreen(BITMAP* target);
void drawGameOver(BITMAP* target);
// The whole frame of a pass: background, ball, block, score, hint, cheer.
void drawFrame(BITMAP* target, const Jumper& game);

// The frame's colours, which the icon shares.
int backgroundColour();
int ballColour();
int blockColour();

}  // namespace hopscorch
