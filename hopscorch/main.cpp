// Hopscorch: a one-button jumping game. Space jumps the ball over the blocks
// sliding in from the right; each block that gets past scores a point; touching
// one ends the game. Enter starts, Escape or the close button quits.

#include <allegro.h>

#include "command_line.h"
#include "desktop_presentation.h"
#include "frame.h"
#include "game_descriptor.h"
#include "jumper.h"
#include "jumper_drawing.h"
#include "presentation.h"
#include "startup.h"
#include "window_identity.h"

namespace hopscorch {
namespace {

constexpr GameDescription kDescription = {kGameName, kGameKeys};
constexpr int kPassPauseMs = 20;

void startUp(const ScreenRequest& screenRequest) {
    requireStartupStep(
        kGameTitle, "allegro_init", [] { return initAllegroOnDesktop() == 0; }, StartupStepKind::OpensDisplay);
    requireStartupStep(kGameTitle, "install_keyboard", [] { return install_keyboard() == 0; });
    requireStartupStep(kGameTitle, "install_timer", [] { return install_timer() == 0; });
    openGameWindow(kGameTitle, screenRequest, OneToOneCopy::Blit);
    text_mode(-1);
}

// Both waits poll key[] with no pause between looks, and answer F11
// meanwhile.
void waitForStartOrQuit() {
    while (!key[KEY_ENTER] && !quitRequested()) keepScreenAnswering();
}

void waitForQuit() {
    while (!quitRequested()) keepScreenAnswering();
}

}  // namespace
}  // namespace hopscorch

int main(int argc, char** argv) {
    using namespace hopscorch;
    const ScreenRequest screen = readCommandLine(kDescription, argc, argv);
    identifyGameWindow();
    startUp(screen);
    BITMAP* backBuffer = createFrameBitmap(kGameTitle);
    Jumper game;

    // The title on the black of a fresh screen.
    clear_to_color(backBuffer, makecol(0, 0, 0));
    drawTitleScreen(backBuffer);
    showFrame(backBuffer);
    waitForStartOrQuit();

    while (!quitRequested()) {
        updateGame(game);
        if (!game.alive) {
            // Over the last frame shown, which the back buffer still holds.
            drawGameOver(backBuffer);
            showFrame(backBuffer);
            waitForQuit();
        }
        drawFrame(backBuffer, game);
        showFrame(backBuffer);
        rest(kPassPauseMs);
    }

    destroy_bitmap(backBuffer);
    return 0;
}
END_OF_MAIN()
