#pragma once
// The presentation on the X server: its table of outside calls filled with
// Allegro's and the window's own (game_window.h, desktop_screens.h), and the
// steps a program takes to open its game there. The programs alone link it.

#include "command_line.h"
#include "frame_copy.h"
#include "screen_services.h"

// allegro_init, after which a lost display, a destroyed window or a signal
// ends the game as desktop_exit.h says, even before the first screen opens.
int initAllegroOnDesktop();

// The real outside calls of the presentation.
ScreenServices gameWindowServices();

// Opens the game's 32-bit screen as the player asked (presentation.h), titled
// with the game's name and watched as watchWindow does; a window that cannot
// be opened ends the program.
void openGameWindow(const char* game, const ScreenRequest& request, OneToOneCopy copy);
