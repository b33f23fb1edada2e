#pragma once
// The game's window on the X server: what only the programs link, since it
// needs Xlib, which the tests without a window must not.

#include <optional>
#include <string>

#include "presentation.h"

// allegro_init, after which a lost display ends the game at once
// (desktop_exit.h), even before the first screen opens.
int initAllegroOnDesktop();

// A step to run as soon as the window is open, before its title is set: a
// program marks its window for the desktop with it (window_identity.h).
void whenWindowOpens(void (*step)());

// Titles the window and makes its close button ask the game to quit; from
// then on the game ends promptly on SIGINT, SIGTERM and SIGHUP too (see
// desktop_exit.h). The presentation calls it after each new screen.
void watchWindow(const char* title);

// Xft.dpi as toolkits read it, from the resources loaded on the display
// (xrdb), for the presentation's choice of scale.
std::optional<std::string> desktopXftDpi();

// The real outside calls of the presentation: Allegro's and the ones above.
ScreenServices gameWindowServices();

// Opens the game's 32-bit screen as the player asked (presentation.h), titled
// with the game's name and watched as watchWindow does; a window that cannot
// be opened ends the program.
void openGameWindow(const char* game, const ScreenRequest& request, OneToOneCopy copy);
