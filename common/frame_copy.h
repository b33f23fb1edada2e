#pragma once
// The copy of a finished 32-bit frame onto the screen: the game's own copy
// where the screen holds the frame 1:1, else each frame pixel as an N x N
// block of the same colour (nearest neighbour, never smoothed).

#include "screen_layout.h"

struct BITMAP;

// The call each game copies its frame with where the screen holds it 1:1, its
// own, so that its 640x480 window shows the frame to the byte.
enum class OneToOneCopy { Blit, StretchBlit, Sprite };

// Writes the whole frame, enlarged at the layout's whole scale (any, from 1),
// at the layout's place on target and nothing else; target must hold it.
void enlargeFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout);

// The presentation step: the one-to-one copy when the layout is the frame
// itself at the target's corner, else enlargeFrame.
void copyFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout, OneToOneCopy oneToOneCopy);
