#include "startup.h"

#include <allegro.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Set on Allegro's window thread, read by the game's loop.
std::atomic<bool> closeButtonPressed{false};

// allegro_init leaves no reason when there is no X server to talk to.
std::string failureReason() {
    if (allegro_error[0] != '\0') return allegro_error;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') return "no display could be opened: DISPLAY is not set";
    return std::string("no display could be opened at DISPLAY=") + display;
}

}  // namespace

void failStartupStep(const char* game, const char* step) {
    // Closed first, so that no fullscreen hides the message.
    if (screen != nullptr) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("%s cannot start: %s failed: %s\n", game, step, failureReason().c_str());
    std::exit(kStartupFailureExitStatus);
}

bool quitRequested() { return key[KEY_ESC] || closeButtonPressed; }

void pressCloseButton() { closeButtonPressed = true; }

void forgetCloseButton() { closeButtonPressed = false; }
