#pragma once
// Ridgewalk's timing: the tick source's thread counts ticks, 30 a second, by
// the monotonic clock (tick_source.h), and each pass
// of the main loop turns the pending ones into logic steps before it draws.

#include <allegro.h>

#include "course.h"
#include "frame.h"
#include "tick_counter.h"

namespace ridgewalk {

constexpr int kLogicTicksPerSecond = 30;

// One pass of the main loop: runs every pending tick as a logic step, draws
// the frame into backBuffer and shows it. Once a step ends the walk no
// further step runs and the ticks still pending are left unrun; the frame is
// still drawn and shown. Returns false once the walk has ended.
bool runLoopPass(Course& course, BITMAP* backBuffer, const ShowFrame& show);

}  // namespace ridgewalk
