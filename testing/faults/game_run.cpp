/*
 * Keeps the ready game's window for the checks that follow.
 */
#include "game_run.h"

namespace e2e {

void showFirstFrame(GameRun& run, const std::string& title) {
    run.window = run.game->waitUntilReady(title, kFaultGroupStartSeconds);
}

}  // namespace e2e
