/*
 * Moves the green level one unit on every sixth tick and reverses at 0 and 255, so the climb from
 * black takes 255 steps, or 1530 ticks.
 */
#include "background_pulse.h"

#include <cstdlib>

#include "card_board.h"

namespace quipsnap {

int pulseLevel;
bool pulseRising;
int pulseTick;

namespace {

constexpr int kTicksBetweenSteps = 6;
constexpr int kDarkestLevel = 0;
constexpr int kBrightestLevel = 255;

}  // namespace

void stepPulse() {
    if (std::abs(gameClock - pulseTick) < kTicksBetweenSteps) return;
    pulseTick = gameClock;
    if (pulseRising) {
        ++pulseLevel;
        if (pulseLevel == kBrightestLevel) pulseRising = false;
    } else {
        --pulseLevel;
        if (pulseLevel == kDarkestLevel) pulseRising = true;
    }
}

}  // namespace quipsnap
