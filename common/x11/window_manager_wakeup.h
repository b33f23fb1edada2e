#pragma once
// set_gfx_mode that a window manager still starting cannot hold for ever.
//
// set_gfx_mode maps the window and waits for MapNotify with no time limit.
// openbox, while it starts, can take the window's map request into a queue of
// its own and then sleep until some new event reaches it, so the window is
// never mapped. While set_gfx_mode has not returned, this wakes the window
// manager at a short interval with a request for the window's frame extents,
// on a connection of its own. A window that opens at once is left alone, and
// nothing is sent where no window manager runs. A window manager that still
// does not show the window after kLongestMapWait ends the game with the line
// "<program>: the window manager did not show the window within N s" and
// kStartupFailureExitStatus: set_gfx_mode waits holding Allegro's lock, so
// nothing else could end that wait.

#include <chrono>

constexpr std::chrono::seconds kLongestMapWait{20};

// In the shape of set_gfx_mode (screen_services.h's GraphicsModeCall), which it
// calls; after allegro_init.
int setGraphicsModeWakingWindowManager(int card, int widthPx, int heightPx, int virtualWidthPx, int virtualHeightPx);
