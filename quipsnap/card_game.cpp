/*
 * Runs the game from deal to teardown: each pass catches the rules up with the waiting ticks, then
 * draws once, so a slow frame delays the picture but not the game's pace.
 */
#include "card_game.h"

#include <allegro.h>

#include "background_pulse.h"
#include "card_board.h"
#include "card_board_drawing.h"
#include "presentation.h"
#include "slogan_deck.h"
#include "startup.h"
#include "tick_source.h"

namespace quipsnap {

int logicRate;

void newGame() {
    pulseLevel = 0;
    pulseTick = 0;
    pulseRising = true;
    flipCount = 0;
    revealTick = kNoTurnOnShow;
    fillDeck();
    turnedCount = 0;
    // The constructor deals at once, so fillDeck has to come first. An earlier board is not freed
    // here.
    board = new CardBoard;
    showPointer();
}

void updateGame() {
    board->tick();
    stepPulse();
}

void runLoopPass(const ShowFrame& show) {
    // Once the board is cleared the ticks still waiting are dropped.
    while (pendingTicks != 0 && boardCleared == 0) {
        pendingTicks.fetch_sub(1);
        ++gameClock;
        updateGame();
    }
    composeFrame();
    show(backBuffer);
}

void runGame() {
    newGame();
    while (gameDone == 0) {
        while (!quitRequested() && boardCleared == 0) runLoopPass(showFrame);
        // Also ends the outer loop after a quit, where the rules have not set it.
        gameDone = 1;
    }
    shutDown();
}

void shutDown() {
    stopTickSource();
    destroy_bitmap(backBuffer);
    backBuffer = nullptr;
    destroy_bitmap(textLayer);
    textLayer = nullptr;
    delete board;
    board = nullptr;
}

}  // namespace quipsnap
