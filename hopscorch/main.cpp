// Hopscorch: a one-button jumping game. Space jumps the ball over the blocks
// sliding in from the right; each block that gets past scores a point; touching
// one ends the game. Enter starts, Escape or the close button quits.

#include <allegro.h>

#include "frame.h"
#include "game_descriptor.h"
#include "jumper.h"
#include "jumper_drawing.h"
#include "startup.h"
#include "window_identity.h"

namespace hopscorch {
namespace {

constexpr int kPassPauseMs = 20;

void startUp() {
    requireStartupStep(allegro_init() == 0, kGameTitle, "allegro_init");
    requireStartupStep(install_keyboard() == 0, kGameTitle, "install_keyboard");
    requireStartupStep(install_timer() == 0, kGameTitle, "install_timer");
    openGameWindow(kGameTitle);
    text_mode(-1);
}

// Both waits poll key[] without pausing, as the game always has.
void waitForStartOrQuit() {
    while (!key[KEY_ENTER] && !quitRequested()) {
    }
}

void waitForQuit() {
    while (!quitRequested()) {
    }
}

}  // namespace
}  // namespace hopscorch

int main() {
    using namespace hopscorch;
    identifyGameWindow();
    startUp();
    BITMAP* backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    requireStartupStep(backBuffer != nullptr, kGameTitle, "create_bitmap");
    Jumper game;

    drawTitleScreen(screen);
    waitForStartOrQuit();

    while (!quitRequested()) {
        updateGame(game);
        if (!game.alive) {
            drawGameOver(screen);
            waitForQuit();
        }
        drawFrame(backBuffer, game);
        blit(backBuffer, screen, 0, 0, 0, 0, kFrameWidthPx, kFrameHeightPx);
        rest(kPassPauseMs);
    }

    destroy_bitmap(backBuffer);
    return 0;
}
END_OF_MAIN()
