#pragma once
// The long random-play run of a real program: one X server, the game started
// again whenever one ends by itself, random input until SOAK_SECONDS (or the
// fallback) are up, and each game's resident size held flat from start-up to
// its end. A game's soak test gives only what is its own: how it starts, how
// it is played, how it ends.

#include <functional>
#include <random>
#include <string>

#include "x_session.h"

namespace e2e {

struct SoakPlay {
    // Brings a newly started game to where play begins; returns its window.
    std::function<Window(GameProcess& game, Display* display)> start;
    // Waited after start, before the first resident size is read.
    double settleSeconds = 1.0;
    // Whether the game has ended by itself (its last box open, its process gone).
    std::function<bool(GameProcess& game, Display* display, Window window)> ended;
    // One random move.
    std::function<void(Display* display, Window window, std::mt19937& player)> move;
    // Ends the game, which may have ended by itself, with status 0 to come.
    std::function<void(GameProcess& game, Display* display, Window window)> finish;
    double exitSeconds = 30.0;
};

void expectRandomPlayKeepsMemoryFlat(const std::string& program, const SoakPlay& play, double fallbackSeconds);

}  // namespace e2e
