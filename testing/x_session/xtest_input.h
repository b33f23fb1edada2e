#pragma once
// Input to a window through XTest, as a player's keyboard and mouse give it,
// and the window manager's close request.

#include <X11/Xlib.h>

#include <random>
#include <vector>

namespace e2e {

void focus(Display* display, Window window);
void keyDown(Display* display, unsigned long keysym);
void keyUp(Display* display, unsigned long keysym);
// Key down, a pause long enough for the game to see it, key up.
void holdKey(Display* display, unsigned long keysym, double seconds = 0.2);
// Pointer moves and clicks in window coordinates.
void movePointer(Display* display, Window window, int x, int y);
void click(Display* display, Window window, int x, int y, double holdSeconds = 0.1);
// Holds a random few of the keys together (each with even odds) for a random
// while of 50 ms up to 50 ms + maxHoldSeconds, then releases them.
void holdRandomKeys(Display* display, std::mt19937& player, const std::vector<unsigned long>& keysyms,
                    double maxHoldSeconds);
// Hands the pointer to a game that reads Allegro's mouse, once the game is
// ready (GameProcess::waitUntilReady) and before the test first moves the
// pointer; returns with the pointer where Allegro's is, at the centre of the
// game's screen. For its first input polls after install_mouse, Allegro takes
// a move as relative to where it last saw the pointer, and then warps the
// pointer onto its own position, the screen's centre. A pointer inside the
// window is waited for until that warp has come. One outside is moved in at
// the centre, where both ways of reading it agree: relative moves from there
// land where absolute ones would, for the first four that Allegro takes
// before its warp (from the fifth on it also draws the pointer back to the
// centre). The test fails if the warp does not come.
void handPointerToGame(Display* display, Window window, double timeoutSeconds);
// What the window manager sends when the close button is pressed.
void pressCloseButton(Display* display, Window window);

}  // namespace e2e
