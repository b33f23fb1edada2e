#pragma once
// The faults a desktop deals a running game: its X server goes away (killed
// here, as a crash or a lost remote display would end it), or the game's pid
// alone is sent SIGINT (Ctrl+C), SIGTERM (logout) or SIGHUP (the terminal
// closed). A FaultGroup starts the game once per fault, each run in an X
// server of its own, so that a test brings all four runs to one state, then
// deals each run its fault, one straight after the other, and checks how
// each ended.
//
// The time faults a desktop deals a running game: its wall clock steps back
// or forwards (a network correction, a resume from suspend), or the process
// is stopped for a while and continued (Ctrl+Z, then fg). A TimeFaultGroup
// starts the game once per time fault, each in an X server of its own, and
// checks that each game goes on as it did before its fault and still quits
// on Escape.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_wall_clock.h"
#include "x_session.h"

namespace e2e {

enum class Fault { ServerKilled, Interrupt, Terminate, HangUp };

// How soon a game must be gone once the desktop takes it away, so that a
// logout or a lost display never waits on it: measured from the fault to the
// reaped end of the game and of every process it started.
constexpr double kFaultEndSeconds = 1.0;

// One game in an X server of its own.
struct GameRun {
    std::unique_ptr<XServer> server = std::make_unique<XServer>();
    std::unique_ptr<GameProcess> game;
    Window window = 0;  // the test sets it once the game's window is up

    Display* display() const { return server->connection(); }
};

struct FaultRun : GameRun {
    Fault fault;
};

// Waits for the run's window, focuses it, and waits until the game has drawn
// into it (a pixel that is not black); sets run.window.
void showFirstFrame(GameRun& run, const std::string& title);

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

enum class TimeFault {
    ClockBackAMinute,
    ClockBackADay,
    ClockForwardHalfAnHour,
    ClockForwardEightHours,
    StoppedFiveSeconds
};

struct TimeFaultRun : GameRun {
    TimeFault fault;
    std::unique_ptr<FakeWallClock> wallClock = std::make_unique<FakeWallClock>();
};

// How long a game is watched before and after its fault, and how often its
// frames are compared: a game in play changes its frame within that time.
// Between comparisons a player may look at each shot and press keys.
constexpr double kWatchSeconds = 2.0;
constexpr double kFrameCompareSeconds = 0.4;
constexpr double kShotSeconds = 0.1;
constexpr double kStopSeconds = 5.0;

// Plays a game that needs a player to stay in play: sees a shot of its
// window and presses or releases keys on its display.
using Player = std::function<void(Display* display, const Image& shot)>;

class TimeFaultGroup {
public:
    TimeFaultGroup(const std::string& program, const GameProcess::Options& options = {});

    std::vector<TimeFaultRun>::iterator begin() { return runs_.begin(); }
    std::vector<TimeFaultRun>::iterator end() { return runs_.end(); }

    // Lets the player play every run for a while.
    void play(double seconds, const Player& play);

    // Expects every run's frames to keep changing for kWatchSeconds (so that
    // a frozen game is not blamed on its fault), deals every run its fault,
    // the stop lasting kStopSeconds and the clock steps made as the stopped
    // run continues, and expects each game's frames to keep changing over the
    // next kWatchSeconds (never the same frame at two comparisons in a row)
    // and Escape then to end it with status 0. Prints one
    // line per run: the game, the fault and how it went. The player, if
    // any, plays every run all along, the stopped one included.
    void expectEachGameToKeepRunning(const std::string& game, const Player& play = {});

private:
    std::vector<TimeFaultRun> runs_;
};

}  // namespace e2e
