#pragma once
// A representative frame of a game, drawn off screen by the game's own
// drawing code, for its screenshot and its icon. Each game's library has one,
// `GAME::showcase()`; the snapshot tool draws them all.

struct BITMAP;

struct Showcase {
    const char* game;
    void (*draw)(BITMAP* frame);        // draws the whole frame
    int iconLeft, iconTop, iconSizePx;  // the square of the frame the icon shows
};
