#include <allegro.h>

#include "desktop_exit.h"
#include "frame.h"
#include "startup.h"

namespace {

void (*windowOpenedStep)() = nullptr;

}  // namespace

void whenWindowOpens(void (*step)()) { windowOpenedStep = step; }

void watchCloseButton(const char* title) {
    // Before the title, by which the desktop and the tests find the window.
    if (windowOpenedStep != nullptr) windowOpenedStep();
    set_window_title(title);
    set_close_button_callback(pressCloseButton);
    installDesktopExits(title);
}

void openGameWindow(const char* game) {
    set_color_depth(kColourDepthBits);
    requireStartupStep(set_gfx_mode(GFX_AUTODETECT_WINDOWED, kFrameWidthPx, kFrameHeightPx, 0, 0) == 0, game,
                       "set_gfx_mode");
    watchCloseButton(game);
}
