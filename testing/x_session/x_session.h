#pragma once
// End-to-end harness: a private Xvfb, the real game program on it, input
// through XTest, xmessage boxes, and screenshots of the game's window.
// Pictures are compared by picture.h.
// Every process started here is ended by its pid when its owner goes away,
// also when a test fails half-way.

#include "game_process.h"
#include "proc_scan.h"
#include "screenshots.h"
#include "waiting.h"
#include "x_server.h"
#include "xtest_input.h"
