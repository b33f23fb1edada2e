#pragma once
// Hopscorch's pictures. Each draws into the bitmap it is given and changes no
// game state; the title and game-over lines are drawn over what the target
// already holds.

#include <allegro.h>

#include "jumper.h"

namespace hopscorch {

// The top rows of the text lines, in the frame.
constexpr int kTitleTopYPx = 220;
constexpr int kStartTopYPx = 260;
constexpr int kTitleQuitTopYPx = 280;
constexpr int kGameOverTopYPx = 240;
constexpr int kGameOverQuitTopYPx = 255;

void drawTitleScreen(BITMAP* target);
void drawGameOver(BITMAP* target);
// The whole frame of a pass: background, ball, block, score, hint, cheer.
void drawFrame(BITMAP* target, const Jumper& game);

// The frame's colours, which the icon shares.
int backgroundColour();
int ballColour();
int blockColour();

}  // namespace hopscorch
