#pragma once
// The faults a desktop deals a running game: its X server goes away (killed
// here, as a crash or a lost remote display would end it), the game's pid
// alone is sent SIGINT (Ctrl+C), SIGTERM (logout), SIGHUP (the terminal
// closed) or SIGQUIT (Ctrl+\), or another client destroys the game's window.
// A FaultGroup starts the game once per fault, each run in an X server of its
// own, so that a test brings all its runs to one state, then deals each run
// its fault, one straight after the other, and checks how each ended.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_run.h"

namespace e2e {

enum class Fault { ServerKilled, Interrupt, Terminate, HangUp, Quit, WindowDestroyed };

// What can meet a game at any moment, from its first instant.
const std::vector<Fault> kDesktopFaults = {Fault::ServerKilled, Fault::Interrupt, Fault::Terminate, Fault::HangUp,
                                           Fault::Quit};
// Those, and its shown window destroyed by another client.
const std::vector<Fault> kShownWindowFaults = {Fault::ServerKilled, Fault::Interrupt, Fault::Terminate,
                                               Fault::HangUp,       Fault::Quit,      Fault::WindowDestroyed};

// How soon a game must be gone once the desktop takes it away, so that a
// logout or a lost display never waits on it: measured from the fault to the
// reaped end of the game and of every process it started.
constexpr double kFaultEndSeconds = 1.0;

struct FaultRun : GameRun {
    Fault fault;
};

class FaultGroup {
public:
    // BEFORE_THE_GAME runs on each run's X server before its game starts
    // (a window manager of the test's own, say).
    FaultGroup(const std::string& program, const GameProcess::Options& options = {},
               const std::vector<Fault>& faults = kDesktopFaults,
               const std::function<void(const XServer&)>& beforeTheGame = nullptr);

    std::vector<FaultRun>::iterator begin() { return runs_.begin(); }
    std::vector<FaultRun>::iterator end() { return runs_.end(); }

    // Deals every run its fault and expects each to end within
    // kFaultEndSeconds, leaving no process that it started:
    // - with its X server killed, by itself with a non-zero status, after the
    //   line "<game>: lost the connection to the display <display>";
    // - on a signal, terminated by that same signal;
    // - with its window destroyed, by itself with a non-zero status, after
    //   the line "<game>: the window was destroyed from outside";
    // and never with Allegro's "Shutting down Allegro" line or Xlib's
    // "X Error" text. A run that ends
    // late is still waited for a while, so that a failure tells a slow end
    // from a hang.
    void expectEachFaultToEndTheGame(const std::string& game);

private:
    std::vector<FaultRun> runs_;
};

}  // namespace e2e
