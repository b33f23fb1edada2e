#include "failure_reason.h"

#include <allegro.h>

#include <cstdlib>

std::string startupFailureReason() {
    if (allegro_error[0] != '\0') return allegro_error;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') return "no display could be opened: DISPLAY is not set";
    return std::string("no display could be opened at DISPLAY=") + display;
}

bool messageBoxesShown() { return system_driver != nullptr && system_driver->message != nullptr; }
