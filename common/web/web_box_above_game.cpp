#include "box_above_game.h"

#include <allegro.h>

// The page shows Allegro's message as a dialog above the game, and the game
// waits for its answer there (allegro/web/web_system.c).
void showBoxAboveGame(const char* text) { allegro_message("%s", text); }
