#pragma once
// A representative frame of each game, drawn off screen by the game's own
// drawing code, for its screenshot and its icon.

#include <allegro.h>

struct Showcase {
    const char* game;
    void (*draw)(BITMAP* frame);  // draws the whole 640x480 frame
    int iconLeft, iconTop, iconSizePx;  // the square of the frame the icon shows
};

void drawHopscorchShowcase(BITMAP* frame);
