#pragma once
// Quipsnap's pictures, built in two layers: the backBuffer holds the pulsing
// background and the card backs, the textLayer every text. The text layer's
// fill is the mask colour, so laying it over the backBuffer brings only the
// glyphs. Drawing reads the game state and never changes it.

#include <allegro.h>

#include "frame.h"

namespace quipsnap {

extern BITMAP* backBuffer;
extern BITMAP* textLayer;

// Magenta, which masked copies of 32-bit bitmaps skip; also the opaque
// background that every text is written on (start-up sets it with text_mode).
int maskColour();

// The board's colours, which the icon shares: the background at a pulse
// level (0 to 255) and a face-down card's back and borders.
int backgroundColour(int level);
int cardBackColour();
int outerBorderColour();
int innerBorderColour();

// The whole frame: both layers filled and drawn, the text layer laid onto
// the backBuffer.
void composeFrame();
// The whole frame composed, then laid onto target as the game's window shows it.
void drawFrame(BITMAP* target);

}  // namespace quipsnap
