#pragma once
// The presentation on the player's desktop: its table of outside calls filled
// with Allegro's and the platform's own, and the steps a program takes to
// open its game there. Each platform fills it in its folder (x11/, windows/)
// under the same target, desktop_presentation; the programs alone link it.

#include "command_line.h"
#include "frame_copy.h"
#include "screen_services.h"

// allegro_init, after which the desktop's ways of ending a game (a lost
// display, a destroyed window, a signal, the end of the session) hold, even
// before the first screen opens.
int initAllegroOnDesktop();

// The real outside calls of the presentation.
ScreenServices gameWindowServices();

// Opens the game's 32-bit screen as the player asked (presentation.h), titled
// with the game's name and watched as watchWindow does; a window that cannot
// be opened ends the program.
void openGameWindow(const char* game, const ScreenRequest& request, OneToOneCopy copy);
