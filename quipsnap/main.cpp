// Quipsnap: a memory game. Twenty face-down cards hide ten advertising
// slogans and the companies they belong to. Hold the left mouse button over a
// card to turn it; a slogan turned with its company leaves the board, any
// other pair turns back. Clear the board in as few flips as you can; clearing
// it ends the game, as do Escape and the window's close button.

#include <allegro.h>

#include "card_game.h"
#include "card_game_startup.h"
#include "command_line.h"
#include "game_descriptor.h"
#include "window_identity.h"

namespace {

constexpr GameDescription kDescription = {quipsnap::kGameName, quipsnap::kGameKeys};

}  // namespace

int main(int argc, char** argv) {
    const ScreenRequest screen = readCommandLine(kDescription, argc, argv);
    identifyGameWindow();
    quipsnap::startUp(quipsnap::allegroServices(), screen);
    quipsnap::runGame();
    return 0;
}
END_OF_MAIN()
