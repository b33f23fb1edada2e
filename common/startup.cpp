#include "startup.h"

#include <allegro.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "failure_reason.h"
#include "frame.h"
#include "stderr_voice.h"

namespace {

// Set on Allegro's window thread, read by the game's loop.
std::atomic<bool> closeButtonPressed{false};
std::atomic<bool> escapePressed{false};

}  // namespace

void failWithMessage(const char* game, const std::string& text) {
    // Without a box, the line goes to stderr in the program's voice rather
    // than to stdout, where Allegro would print the box's text.
    if (!messageBoxesShown()) {
        sayOnStderr(text);
        std::exit(kStartupFailureExitStatus);
    }
    // Closed first, so that no fullscreen hides the message.
    if (screen != nullptr) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("%s %s\n", game, text.c_str());
    std::exit(kStartupFailureExitStatus);
}

void failStartupStep(const char* game, const char* step, StartupStepKind kind) {
    failWithMessage(game, std::string("cannot start: ") + step + " failed: " + startupFailureReason(kind));
}

BITMAP* createFrameBitmap(const char* game) {
    BITMAP* bitmap = nullptr;
    requireStartupStep(game, "create_bitmap", [&] {
        bitmap = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        return bitmap != nullptr;
    });
    return bitmap;
}

bool quitRequested() { return key[KEY_ESC] || escapePressed || closeButtonPressed; }

void pressCloseButton() { closeButtonPressed = true; }

void pressEscape() { escapePressed = true; }

void forgetQuitRequest() {
    closeButtonPressed = false;
    escapePressed = false;
}
