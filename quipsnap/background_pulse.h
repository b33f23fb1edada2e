#pragma once
// The background's slow pulse between black and bright green, stepped by the
// logic ticks so that it keeps its pace however fast frames are drawn.

namespace quipsnap {
extern int pulseLevel;  // green component of the background, 0 to 255
extern bool pulseRising;
extern int pulseTick;  // gameClock at the last step

// One logic tick's share of the pulse: a step every sixth tick. Reads gameClock.
void stepPulse();

}  // namespace quipsnap
