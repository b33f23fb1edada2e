/*
 * Finds the words for a failed start-up step: allegro_error first, else a text chosen by the
 * step's kind. This relies on forgetFailureReason having run before the step, as runStartupStep
 * sees to; otherwise an older error would be reported.
 */
#include "failure_reason.h"

#include <allegro.h>

#include <cstdlib>

namespace {

std::string displayNotOpened() {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset.
    if (display == nullptr || display[0] == '\0') return "no display could be opened: DISPLAY is not set";
    return std::string("no display could be opened at DISPLAY=") + display;
}

}  // namespace

void forgetFailureReason() { allegro_error[0] = '\0'; }

std::string startupFailureReason(StartupStepKind step, const std::string& soundLibrarySaid) {
    if (allegro_error[0] != '\0') return allegro_error;
    if (step == StartupStepKind::OpensDisplay) return displayNotOpened();
    if (step == StartupStepKind::OpensSoundDevice)
        return soundLibrarySaid.empty() ? "no sound device could be opened" : soundLibrarySaid;
    return "no reason was given";
}

bool messageBoxesShown() { return system_driver != nullptr && system_driver->message != nullptr; }
