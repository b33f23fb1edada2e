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
// What the window manager sends when the close button is pressed.
void pressCloseButton(Display* display, Window window);

}  // namespace e2e
