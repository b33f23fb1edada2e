#pragma once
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
#include "game_run.h"

namespace e2e {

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
// Meanwhile a player may look at its game every kPlayerLookSeconds.
constexpr double kWatchSeconds = 2.0;
constexpr double kFrameCompareSeconds = 0.4;
constexpr double kPlayerLookSeconds = 0.01;
constexpr double kStopSeconds = 5.0;

// Plays a game that needs a player to stay in play: sees a shot of its
// window and presses or releases keys on its display. Each run's player
// plays on a thread and a connection of its own, so that no run waits on the
// looks at the others.
using Player = std::function<void(Display* display, const Image& shot)>;

// Whether a shot shows the game ended by its own rules (lost, say): from
// then on its frame may stand still, which is then no fault's doing.
using EndShown = std::function<bool(const Image& shot)>;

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
    // and Escape then to end it with status 0. A run whose compared frame
    // shows its end (ended) is held to that only until then. Prints one
    // line per run: the game, the fault and how it went. The player, if
    // any, plays every run all along, the stopped one included.
    void expectEachGameToKeepRunning(const std::string& game, const Player& play = {}, const EndShown& ended = {});

private:
    std::vector<TimeFaultRun> runs_;
};

}  // namespace e2e
