#pragma once
// One game in an X server of its own, as the fault groups start it: every run
// of a group is the same game, so that each fault meets the game in the same
// state.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "x_session.h"

namespace e2e {

// One game in an X server of its own.
struct GameRun {
    std::unique_ptr<XServer> server = std::make_unique<XServer>();
    std::unique_ptr<GameProcess> game;
    Window window = 0;  // the test sets it once the game's window is up

    Display* display() const { return server->connection(); }
};

// Generous: a group starts its games at once, on a machine that may be busy.
constexpr double kFaultGroupStartSeconds = 30.0;

// Waits until the run's game is ready for input (GameProcess::waitUntilReady);
// sets run.window.
void showFirstFrame(GameRun& run, const std::string& title);

}  // namespace e2e
