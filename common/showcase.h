#pragma once
// A representative frame of a game, drawn off screen by the game's own
// drawing code, for its screenshot, and its icon, drawn for each size by the
// same code (icon_canvas.h). Each game's library has one, `GAME::showcase()`,
// which the game's own snapshot tool draws.

struct BITMAP;

struct Showcase {
    const char* game;
    void (*draw)(BITMAP* frame);     // draws the whole frame
    void (*drawIcon)(BITMAP* icon);  // draws the icon, at the square bitmap's size
};
