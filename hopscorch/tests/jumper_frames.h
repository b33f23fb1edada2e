#pragma once
// The frames the real program must show, drawn by the game's own rules and
// drawing: its end-to-end tests hold the Linux program and the web page to
// them.

#include <allegro.h>

#include "bitmap_image.h"
#include "jumper.h"
#include "jumper_drawing.h"

namespace hopscorch {

// The first block hits the ball on this pass when no key is pressed.
inline constexpr int kPassesToFirstHit = 43;

// The title screen: three lines on black.
inline e2e::Image titleFrame() {
    text_mode(-1);
    return e2e::pictureDrawnBy(drawTitleScreen);
}

// With no key pressed: the frame shown before the hit is that of the 42nd
// pass, with the game-over lines written over it.
inline e2e::Image gameOverWithNoKey() {
    Jumper lastShown;
    for (int pass = 1; pass < kPassesToFirstHit; ++pass) updateGame(lastShown);
    return e2e::pictureDrawnBy([&](BITMAP* picture) {
        text_mode(-1);
        drawFrame(picture, lastShown);
        drawGameOver(picture);
    });
}

}  // namespace hopscorch
