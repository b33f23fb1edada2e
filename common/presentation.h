#pragma once
// The one way a game's frame reaches the player: the game's screen (a window
// or the whole screen) at a whole-number scale, F11 switching between the
// two, and where the pointer is in the frame. Games draw every frame into a
// kFrameWidthPx x kFrameHeightPx bitmap and hand it to showFrame.

#include <optional>
#include <string>

#include "command_line.h"
#include "frame_copy.h"
#include "screen_layout.h"

struct BITMAP;

using SetGraphicsMode = int (*)(int card, int widthPx, int heightPx, int virtualWidthPx, int virtualHeightPx);

// The outside calls the presentation makes, so that a start-up table and its
// tests can stand in for them without a window.
struct ScreenServices {
    void (*setColourDepth)(int bitsPerPixel);
    SetGraphicsMode setGraphicsMode;
    void (*watchWindow)(const char* title);         // titles a new screen, watches its close button and the desktop
    std::optional<std::string> (*desktopXftDpi)();  // the display's Xft.dpi resource, if it has one
};

// After allegro_init: sets the frame's colour depth and opens the screen the
// player asked for, through the services' setGraphicsMode. A window takes the
// requested scale, else the desktop's, lowered to fit the desktop (said on
// stderr); a fullscreen that cannot be had leaves the game in its window
// (said on stderr). Each screen it opens, now and after every switch, is
// titled and watched through the services' watchWindow. Returns 0, or what
// setGraphicsMode returned when not even the window opened.
int openGameScreen(const char* title, const ScreenRequest& request, OneToOneCopy copy, const ScreenServices& services);

// Switches screens for each F11 pressed since the last call, then copies the
// frame onto the screen at its scale. The frame stays the one on show until
// the next call.
void showFrame(BITMAP* frame);

// For loops that wait without showing new frames: answers F11, showing the
// frame on show again on the new screen.
void keepScreenAnswering();

// Shows Allegro's pointer on the screen, now and after every switch.
void showPointer();

// The frame pixel under the pointer; kOffFrame on a fullscreen's border.
FramePoint pointerInFrame();
