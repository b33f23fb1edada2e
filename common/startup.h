#pragma once
// What the games' thin programs share around Allegro: checked start-up steps
// and the one quit request that Escape and the window's close button both make.

#include "failure_reason.h"

struct BITMAP;

#include <string>

// The exit status of a game whose start-up failed, or that cannot go on.
constexpr int kStartupFailureExitStatus = 1;

// Ends the program with kStartupFailureExitStatus after TEXT: in a box that
// names the game where boxes can be shown, else on stderr in the program's
// voice.
[[noreturn]] void failWithMessage(const char* game, const std::string& text);

// failWithMessage, with a message that names the failed start-up step and
// its reason (failure_reason.h).
[[noreturn]] void failStartupStep(const char* game, const char* step, StartupStepKind kind);

// Runs a start-up step, which returns whether it succeeded, from an empty
// allegro_error, and ends the program as failStartupStep does when it failed.
// Inline, so that callers (and the static analysis) see that it returns only
// on success.
template <typename Step>
void requireStartupStep(const char* game, const char* step, Step&& succeeds,
                        StartupStepKind kind = StartupStepKind::Other) {
    if (!runStartupStep(succeeds)) failStartupStep(game, step, kind);
}

// A memory bitmap of the frame's size, or the end of the program as
// requireStartupStep ends it.
BITMAP* createFrameBitmap(const char* game);

// True from the moment Escape or the close button was pressed, and while
// Escape is held.
bool quitRequested();

// The presses, made on Allegro's input threads. Escape's is kept: key[] alone
// misses a tap that is over between two looks, as when Allegro takes its press
// and release together. Tests press and forget them without a window.
void pressCloseButton();
void pressEscape();
void forgetQuitRequest();
