#pragma once
// The copy of a finished 32-bit frame onto the screen: the game's own copy
// where the screen holds the frame 1:1, else each frame pixel as an N x N
// block of the same colour (nearest neighbour, never smoothed).

#include "screen_layout.h"

struct BITMAP;

// How a game has always copied its frame to its 640x480 window, kept for that
// window so that what it shows stays the same to the byte.
enum class OneToOneCopy { Blit, StretchBlit, Sprite };

// Writes the whole frame, enlarged, at the layout's place on target and
// nothing else; target must hold it.
void enlargeFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout);

// The presentation step: the one-to-one copy when the layout is the frame
// itself at the target's corner, else enlargeFrame.
void copyFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout, OneToOneCopy oneToOneCopy);
