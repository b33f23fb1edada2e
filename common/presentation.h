#pragma once
// The one way a game's frame reaches the player: the game's screen (a window
// or fullscreen on one monitor) at a whole-number scale, F11 switching between the
// two, and where the pointer is in the frame. Games draw every frame into a
// kFrameWidthPx x kFrameHeightPx bitmap and hand it to showFrame. The calls it
// makes outside Allegro's drawing come in the table it is opened with
// (screen_services.h).

#include "command_line.h"
#include "frame_copy.h"
#include "screen_layout.h"
#include "screen_services.h"

struct BITMAP;

// After allegro_init: sets the frame's colour depth and opens the screen the
// player asked for, through the services' setGraphicsMode. A window takes the
// requested scale, else the desktop's, lowered to fit the work area of its
// monitor (said on stderr). A fullscreen covers one monitor: the window's, or
// the primary one when the game starts fullscreen. Where the window manager
// makes windows fullscreen, it is the game's own window, of the monitor's
// size, asked into fullscreen, which the window manager must confirm in a
// bounded time; elsewhere, or unconfirmed (said on stderr), Allegro's
// fullscreen at the root's size, so that no video mode changes, laid over
// that monitor. A fullscreen that cannot be had leaves the game in its window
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

// Before a message box: a fullscreen is left for the game's window, so that
// the box shows above the game and takes the keys.
void leaveFullscreenForMessage();

// A message box out of fullscreen, as leaveFullscreenForMessage leaves it,
// seen above the game; returns once the player has answered it.
void showMessageAboveGame(const char* text);

// After the boxes, where the game goes on: back to the fullscreen left for
// them. F11 pressed meanwhile is answered by the next frame.
void returnAfterMessage();

// Shows Allegro's pointer on the screen, now and after every switch.
void showPointer();

// The frame pixel under the pointer; kOffFrame on a fullscreen's border.
FramePoint pointerInFrame();
