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

// The program started once with arguments; a start that shows nothing is
// the test's failure, never made again.
std::unique_ptr<GameProcess> startWithArguments(const std::string& program, XServer* server,
                                                const std::string& arguments);

// Merges X resources ("Xft.dpi: 192") into the desktop's, as a desktop
// setting them does.
void mergeResources(const std::string& display, const std::string& resources);

// Whether some window covers the whole screen.
bool someWindowFillsTheScreen(Display* display);

}  // namespace e2e
