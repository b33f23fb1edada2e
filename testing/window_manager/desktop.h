#pragma once
// What the tests of a game on a desktop share: the game started with
// arguments, the desktop's X resources, and whether a window fills the screen.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "x_session.h"

namespace e2e {

// The program started with arguments: the harness starts a prefix and the
// program, so a shell puts the arguments after it.
GameProcess::Options withArguments(const std::string& arguments, Sound sound = Sound::SilentDevice);

// The program started once with arguments, returned ready for input
// (startUntilReady).
ReadyGame startUntilReady(const std::string& program, XServer* server, const std::string& arguments,
                          const std::string& title, double timeoutSeconds);

// Merges X resources ("Xft.dpi: 192") into the desktop's, as a desktop
// setting them does.
void mergeResources(const std::string& display, const std::string& resources);

// The frame a game that stands still while idle shows once it has settled:
// the same over a span longer than a logic tick, so that a frame caught
// between two ticks of a fall is not taken for a settled one. The span is a
// check that the frame does not change. A game that never settles fails the
// test.
Image settledFrame(Display* display, Window window, double timeoutSeconds);

// Whether some window covers the whole screen.
bool someWindowFillsTheScreen(Display* display);

}  // namespace e2e
