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

void failStartupStep(const char* game, const char* step, StartupStepKind kind) {
    const std::string reason = startupFailureReason(kind);
    // Without a box, the line goes to stderr in the program's voice rather
    // than to stdout, where Allegro would print the box's text.
    if (!messageBoxesShown()) {
        sayOnStderr(std::string("cannot start: ") + step + " failed: " + reason);
        std::exit(kStartupFailureExitStatus);
    }
    // Closed first, so that no fullscreen hides the message.
    if (screen != nullptr) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("%s cannot start: %s failed: %s\n", game, step, reason.c_str());
    std::exit(kStartupFailureExitStatus);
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
