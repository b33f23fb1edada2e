#pragma once
// How a game ends when the desktop takes it away: when the connection to its
// X server breaks, or when it is sent SIGINT (Ctrl+C), SIGTERM (logout) or
// SIGHUP (its terminal closed). Allegro's own handling of these runs
// allegro_exit where that can deadlock or crash: from inside a signal
// handler, and from exit() in Xlib's I/O error path while the same thread
// holds Allegro's lock. Neither clean-up is needed then: the X server and the
// kernel clean up after the process, and the games keep no files.

// Call right after allegro_init, before the first set_gfx_mode: a display
// that goes while set_gfx_mode waits for the window must not end the game
// through Xlib's default handler, whose exit() deadlocks. From then on:
// - a broken connection to the display writes the one line
//   "<program>: lost the connection to the display <DISPLAY>" on stderr and ends
//   the program with kDisplayLostExitStatus at once (_exit: no exit handler,
//   so not Allegro's);
// - SIGPIPE no longer ends the program silently: a write to a dead
//   connection fails instead, and the line above follows.
void installDisplayLossExit();

// Call once, after installDisplayLossExit, once the game's window is open.
// From then on:
// - SIGINT, SIGTERM and SIGHUP act as they did when the program started
//   (for a program started as usual, terminating it by that same signal),
//   without Allegro's handler;
// - a message box (xmessage) that the game opens goes with the game however
//   the game ends: the kernel kills it when the game's main thread ends.
// Allegro keeps its handlers of SIGSEGV, SIGFPE, SIGILL, SIGABRT and SIGQUIT.
void installDesktopExits();

constexpr int kDisplayLostExitStatus = 1;
