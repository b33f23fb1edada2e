#pragma once
// The one way a game's frame reaches the player: the game's screen (a window
// or fullscreen on one monitor) at a whole-number scale, F11 switching between the
// two, and where the pointer is in the frame. Games draw every frame into a
// kFrameWidthPx x kFrameHeightPx bitmap and hand it to showFrame.

#include <optional>
#include <string>

#include "command_line.h"
#include "frame_copy.h"
#include "monitor_choice.h"
#include "screen_layout.h"

struct BITMAP;

using SetGraphicsMode = int (*)(int card, int widthPx, int heightPx, int virtualWidthPx, int virtualHeightPx);

// What the desktop says when the presentation asks: its monitors, the room
// its panels leave, where the game's window lies, and whether its window
// manager makes windows fullscreen (EWMH _NET_WM_STATE_FULLSCREEN).
struct DesktopView {
    MonitorSet monitors;                 // no monitor and an empty root when unknown
    std::optional<ScreenRect> workArea;  // _NET_WORKAREA, when the window manager gives one
    std::optional<ScreenRect> window;    // the game's window's inside, while it is shown
    bool windowManagerFullscreen = false;
};

// The outside calls the presentation makes, so that a start-up table and its
// tests can stand in for them without a window.
struct ScreenServices {
    void (*setColourDepth)(int bitsPerPixel);
    SetGraphicsMode setGraphicsMode;
    void (*watchWindow)(const char* title);         // titles a new screen, watches its close button and the desktop
    std::optional<std::string> (*desktopXftDpi)();  // the display's Xft.dpi resource, if it has one
    DesktopView (*viewDesktop)();
    // Moves the window onto the monitor and asks the window manager into fullscreen, or out of it.
    void (*askWindowManagerFullscreen)(bool fullscreen, const ScreenRect& monitor);
    void (*placeGameWindow)(const ScreenRect& inside);  // moves the window's inside there
    void (*coverMonitor)(const ScreenRect& monitor);    // lays Allegro's own fullscreen over the monitor
};

// After allegro_init: sets the frame's colour depth and opens the screen the
// player asked for, through the services' setGraphicsMode. A window takes the
// requested scale, else the desktop's, lowered to fit the work area of its
// monitor (said on stderr). A fullscreen covers one monitor: the window's, or
// the primary one when the game starts fullscreen. Where the window manager
// makes windows fullscreen, it is the game's own window, of the monitor's
// size, asked into fullscreen; elsewhere Allegro's fullscreen, laid over that
// monitor. A fullscreen that cannot be had leaves the game in its window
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

// After the boxes, where the game goes on: back to the fullscreen left for
// them. F11 pressed meanwhile is answered by the next frame.
void returnAfterMessage();

// Shows Allegro's pointer on the screen, now and after every switch.
void showPointer();

// The frame pixel under the pointer; kOffFrame on a fullscreen's border.
FramePoint pointerInFrame();
