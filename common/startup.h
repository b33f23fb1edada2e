#pragma once
// What the games' thin programs share around Allegro: checked start-up steps
// and the one quit request that Escape and the window's close button both make.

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

// True from the moment Escape or the close button was pressed, and while
// Escape is held.
bool quitRequested();

// The presses, made on Allegro's input threads. Escape's is kept: key[] alone
// misses a tap that is over between two looks, as when Allegro takes its press
// and release together. Tests press and forget them without a window.
void pressCloseButton();
void pressEscape();
void forgetQuitRequest();
