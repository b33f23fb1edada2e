#pragma once
// How a game ends when the desktop takes it away: when the connection to its
// X server breaks, when another client destroys its window, or when it is
// sent SIGINT (Ctrl+C), SIGTERM (logout), SIGHUP (its terminal closed) or
// SIGQUIT (Ctrl+\). Allegro's own handling of these runs allegro_exit where
// that can deadlock or crash: from inside a signal handler, and from exit()
// in Xlib's I/O error path while the same thread holds Allegro's lock. Neither
// clean-up is needed then: the X server and the kernel clean up after the
// process, and the games keep no files.

// Call right after allegro_init, before the first set_gfx_mode, so that the
// game ends the same way at every moment, also while set_gfx_mode waits for
// its window. From then on:
// - a broken connection to the display writes the one line
//   "<program>: lost the connection to the display <DISPLAY>" on stderr and ends
//   the program with kDisplayLostExitStatus at once (_exit: no exit handler,
//   so not Allegro's);
// - the game's window destroyed by another client writes the one line
//   "<program>: the window was destroyed from outside" and ends the program
//   the same way, whether the game draws on it or waits, instead of Xlib's
//   report of the failed request;
// - SIGPIPE no longer ends the program silently: a write to a dead
//   connection fails instead, and the line above follows;
// - SIGINT, SIGTERM, SIGHUP and SIGQUIT act as they did when the program
//   started (for a program started as usual, terminating it by that same
//   signal), without Allegro's handler;
// - a message box (xmessage) that the game opens goes with the game however
//   the game ends: the kernel kills it when the game's main thread ends.
// Allegro keeps its handlers of SIGSEGV, SIGFPE, SIGILL and SIGABRT.
void installDesktopExits();

constexpr int kDisplayLostExitStatus = 1;
