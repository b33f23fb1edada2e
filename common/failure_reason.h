#pragma once
// Why a start-up step failed, as the player is told it: Allegro's own reason,
// or, where Allegro leaves none, what the step could not open.

#include <string>

// What a step opens decides what its failure means when Allegro says nothing.
enum class StartupStepKind { OpensDisplay, OpensSoundDevice, Other };

// Empties allegro_error, so that what a step leaves there is its own and not
// an earlier step's.
void forgetFailureReason();

// Runs a checked start-up step from an empty allegro_error; returns its result.
template <typename Step>
auto runStartupStep(Step&& step) {
    forgetFailureReason();
    return step();
}

// Read as soon as the step has failed: anything Allegro does next (leaving a
// fullscreen for the message box) empties allegro_error. Without Allegro's
// reason: for the display's steps (allegro_init without an X server to talk
// to, the graphics mode) which display could not be opened; for the sound,
// what the sound library said, else that no device could be opened.
std::string startupFailureReason(StartupStepKind step, const std::string& soundLibrarySaid = "");

// Whether allegro_message can show a box: only once a system driver is up.
// Before that Allegro prints the text on stdout instead.
bool messageBoxesShown();
