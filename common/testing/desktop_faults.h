#pragma once
// The faults a desktop deals a running game: its X server goes away (killed
// here, as a crash or a lost remote display would end it), or the game's pid
// alone is sent SIGINT (Ctrl+C), SIGTERM (logout) or SIGHUP (the terminal
// closed). A FaultGroup starts the game once per fault, each run in an X
// server of its own, so that a test brings all four runs to one state, then
// deals each run its fault, one straight after the other, and checks how
// each ended.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "x_session.h"

namespace e2e {

enum class Fault { ServerKilled, Interrupt, Terminate, HangUp };

// The bound, measured from the fault to the reaped end of the game
// and of every process it started.
constexpr double kFaultEndSeconds = 1.0;

struct FaultRun {
    Fault fault;
    std::unique_ptr<XServer> server;
    std::unique_ptr<GameProcess> game;
    Window window = 0;  // the test sets it once the game's window is up

    Display* display() const { return server->connection(); }
};

// Waits for the run's window, focuses it, and waits until the game has drawn
// into it (a pixel that is not black); sets run.window.
void showFirstFrame(FaultRun& run, const std::string& title);

// Generous: four games start at once, on a machine that may be busy.
constexpr double kFaultGroupStartSeconds = 30.0;

class FaultGroup {
public:
    FaultGroup(const std::string& program, const GameProcess::Options& options = {});

    std::vector<FaultRun>::iterator begin() { return runs_.begin(); }
    std::vector<FaultRun>::iterator end() { return runs_.end(); }

    // Deals every run its fault and expects each to end within
    // kFaultEndSeconds, leaving no process that it started:
    // - with its X server killed, by itself with a non-zero status, after the
    //   line "<game>: lost the connection to the display <display>";
    // - on a signal, terminated by that same signal;
    // and never with Allegro's "Shutting down Allegro" line. A run that ends
    // late is still waited for a while, so that a failure tells a slow end
    // from a hang.
    void expectEachFaultToEndTheGame(const std::string& game);

private:
    std::vector<FaultRun> runs_;
};

}  // namespace e2e
