#include "window_identity.h"

// The page is what the browser knows a game by: its title is the game's
// name and its icon the game's (packaging/web/).
void identifyGameWindow() {}
