#pragma once
// Quipsnap's frame around the rules: the logic tick count that the tick
// source feeds by the monotonic clock (tick_source.h), the set-up of a game, one pass of the main loop, the loop itself
// and its teardown.

#include "frame.h"
#include "tick_counter.h"

struct BITMAP;

namespace quipsnap {

constexpr int kLogicTicksPerSecond = 60;

extern int logicRate;  // logic ticks per second, set at start-up

// Fresh pulse, counters, deck and a newly dealt board; shows the pointer.
void newGame();
// One logic step: the board's turn rules, then the pulse.
void updateGame();
// One pass of the main loop: runs every waiting tick as a logic step, unless
// the board is cleared, then composes one frame and shows it. Reads and takes
// from pendingTicks; adds to gameClock.
void runLoopPass(const ShowFrame& show);
// Plays one game on the screen until Escape, the close button or an empty
// board, then shuts down.
void runGame();
// Stops the tick source, then frees the frame's bitmaps and the board.
void shutDown();

}  // namespace quipsnap
