#pragma once
// How much game time a game makes up at once after a stall (the process
// stopped and continued, the machine starved, a window dragged): no more, so
// that the game resumes where it stood instead of racing ahead, and no walker
// is carried through a wall in one step.

constexpr float kLongestCatchUpSeconds = 0.25f;
