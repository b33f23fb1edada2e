// Quipsnap: a memory game. Twenty face-down cards hide ten advertising
// slogans and the companies they belong to. Hold the left mouse button over a
// card to turn it; a slogan turned with its company leaves the board, any
// other pair turns back. Clear the board in as few flips as you can; clearing
// it ends the game, as do Escape and the window's close button.

#include <allegro.h>

#include "card_game.h"
#include "card_game_startup.h"
#include "window_identity.h"

int main() {
    identifyGameWindow();
    quipsnap::startUp();
    quipsnap::runGame();
    return 0;
}
END_OF_MAIN()
