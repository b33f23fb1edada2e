#include <allegro.h>

#include "desktop_exit.h"
#include "frame.h"
#include "startup.h"

void watchCloseButton(const char* title) {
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
