// Hopscorch: a one-button jumping game. Space jumps the ball over the blocks
// sliding in from the right; each block that gets past scores a point; touching
// one ends the game. Enter starts, Escape or the close button quits.

#include <allegro.h>

#include "command_line.h"
#include "frame.h"
#include "game_descriptor.h"
#include "game_window.h"
#include "jumper.h"
#include "jumper_drawing.h"
#include "startup.h"
#include "window_identity.h"

namespace hopscorch {
namespace {

constexpr GameDescription kDescription = {kGameName,
                                          "  Enter         start\n"
                                          "  Space         jump\n"};
constexpr int kPassPauseMs = 20;
constexpr int kScanCodeShift = 8;  // readkey() gives the scan code above the character

void startUp(const ScreenRequest& screenRequest) {
    requireStartupStep(allegro_init() == 0, kGameTitle, "allegro_init");
    requireStartupStep(install_keyboard() == 0, kGameTitle, "install_keyboard");
    requireStartupStep(install_timer() == 0, kGameTitle, "install_timer");
    openGameWindow(kGameTitle, screenRequest, OneToOneCopy::Blit);
    text_mode(-1);
}

// Both waits poll key[] with no pause between looks, and answer F11
// meanwhile.
void waitForStartOrQuit() {
    while (!key[KEY_ENTER] && !quitRequested()) keepScreenAnswering();
}

// Allegro's key buffer keeps every press, however short: a tap that is over
// between two polls of key[] still ends the game at Game Over.
bool escapeTyped() {
    while (keypressed())
        if (readkey() >> kScanCodeShift == KEY_ESC) return true;
    return false;
}

// Only presses made at Game Over count: the buffer is emptied first.
void waitForQuit() {
    clear_keybuf();
    while (!quitRequested() && !escapeTyped()) keepScreenAnswering();
}

}  // namespace
}  // namespace hopscorch

int main(int argc, char** argv) {
    using namespace hopscorch;
    const ScreenRequest screen = readCommandLine(kDescription, argc, argv);
    identifyGameWindow();
    startUp(screen);
    BITMAP* backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    requireStartupStep(backBuffer != nullptr, kGameTitle, "create_bitmap");
    Jumper game;

    // The title on the black of a fresh screen.
    clear_to_color(backBuffer, makecol(0, 0, 0));
    drawTitleScreen(backBuffer);
    showFrame(backBuffer);
    waitForStartOrQuit();

    // The Game Over wait ends only when the player quits; a tap that ended it
    // may be over by the loop's test, so the test remembers it.
    bool quitAtGameOver = false;
    while (!quitRequested() && !quitAtGameOver) {
        updateGame(game);
        if (!game.alive) {
            // Over the last frame shown, which the back buffer still holds.
            drawGameOver(backBuffer);
            showFrame(backBuffer);
            waitForQuit();
            quitAtGameOver = true;
        }
        drawFrame(backBuffer, game);
        showFrame(backBuffer);
        rest(kPassPauseMs);
    }

    destroy_bitmap(backBuffer);
    return 0;
}
END_OF_MAIN()
