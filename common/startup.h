#pragma once
// What the games' thin programs share around Allegro: checked start-up steps
// and the one quit request that Escape and the window's close button both make.

#include <optional>
#include <string>

#include "presentation.h"

// The exit status of a game whose start-up failed.
constexpr int kStartupFailureExitStatus = 1;

// Ends the program with a non-zero status, after a message that names the
// game, the failed start-up step and Allegro's reason.
[[noreturn]] void failStartupStep(const char* game, const char* step);

// Ends the program as failStartupStep does when a start-up step has failed.
// Inline, so that callers (and the static analysis) see that it returns only
// on success.
inline void requireStartupStep(bool succeeded, const char* game, const char* step) {
    if (!succeeded) failStartupStep(game, step);
}

// The window calls below are in game_window.cpp, the game_window library:
// they need Xlib, which the tests without a window must not.

// Titles the window and makes its close button ask the game to quit; from
// then on the game ends promptly when the desktop takes it away (a lost
// display, SIGINT, SIGTERM, SIGHUP: see desktop_exit.h).
// Call after the graphics mode is set.
void watchCloseButton(const char* title);

// A step to run as soon as the window is open, before its title is set: a
// program marks its window for the desktop with it (window_identity.h).
void whenWindowOpens(void (*step)());

// Opens the game's 32-bit screen as the player asked (presentation.h), titled
// with the game's name and watching its close button and the desktop as
// watchCloseButton does; a window that cannot be opened ends the program.
void openGameWindow(const char* game, const ScreenRequest& request, OneToOneCopy copy);

// Xft.dpi as toolkits read it, from the resources loaded on the display
// (xrdb), for the presentation's choice of scale. Like the window calls
// above, it is the programs' alone: it talks to the X server.
std::optional<std::string> displayXftDpi();

// True while Escape is held and from the moment the close button was pressed.
bool quitRequested();

// The close button's request, which tests press and clear without a window.
void pressCloseButton();
void forgetCloseButton();
