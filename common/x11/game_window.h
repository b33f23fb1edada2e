#pragma once
// The game's window on the X server: its title, its close button and the
// display's Xft.dpi, which desktop_presentation.h hands the presentation in
// its table, and a step for the moment the window opens. Only the programs
// link it, since it needs Xlib, which the tests without a window must not.

#include <optional>
#include <string>

// A step to run as soon as the window is open, before its title is set: a
// program marks its window for the desktop with it (window_identity.h).
void whenWindowOpens(void (*step)());

// Titles the window and makes its close button ask the game to quit. The
// presentation calls it after each new screen.
void watchWindow(const char* title);

// Xft.dpi as toolkits read it, from the resources loaded on the display
// (xrdb), for the presentation's choice of scale.
std::optional<std::string> desktopXftDpi();
