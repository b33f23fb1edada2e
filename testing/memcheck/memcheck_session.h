#pragma once
// A real program played for a short while under memcheck in an X server of
// its own, and its log read.

#include <functional>
#include <string>

#include "x_session.h"

namespace e2e {

// A short scripted session of the program under memcheck in its own X
// server: start brings the game up until it reads input, play drives it, then
// Escape is held until the program ends with status 0. Expects no invalid
// access anywhere and no definite leak from our code.
void expectCleanMemcheckSession(const std::string& program, const std::function<Window(GameProcess&)>& start,
                                const std::function<void(Display*, Window)>& play);

}  // namespace e2e
