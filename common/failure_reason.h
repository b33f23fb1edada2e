#pragma once
// Why a start-up step failed, as the player is told it: Allegro's own
// reason, or, where Allegro leaves none (allegro_init without an X server
// to talk to), which display could not be opened.

#include <string>

std::string startupFailureReason();

// Whether allegro_message can show a box: only once a system driver is up.
// Before that Allegro prints the text on stdout instead.
bool messageBoxesShown();
