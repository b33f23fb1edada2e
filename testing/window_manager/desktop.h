#pragma once
// What the tests of a game on a desktop share: the game started with
// arguments, a start that stalls under the window manager made again, the
// desktop's X resources, and whether a window fills the screen.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <string>

#include "x_session.h"

namespace e2e {

// The program started with arguments: the harness starts a prefix and the
// program, so a shell puts the arguments after it.
GameProcess::Options withArguments(const std::string& arguments);

// Allegro 4 can stall for good inside set_gfx_mode while a window manager
// maps the new window: seen here in about one start in six of a game that
// opens its window before it installs the keyboard. Such a start is made
// again, up to kStartAttempts times, each given kShowSeconds to show itself.
constexpr int kStartAttempts = 3;
constexpr double kShowSeconds = 10.0;

std::unique_ptr<GameProcess> startUntilShown(const std::string& program, XServer* server, const std::string& arguments,
                                             const std::function<bool(GameProcess&)>& shown);

// Whether the game shows a window of that title within kShowSeconds.
bool showsWindow(GameProcess& game, const std::string& title);

// Merges X resources ("Xft.dpi: 192") into the desktop's, as a desktop
// setting them does.
void mergeResources(const std::string& display, const std::string& resources);

// Whether some window covers the whole screen.
bool someWindowFillsTheScreen(Display* display);

}  // namespace e2e
