// The presentation on the Windows desktop: desktop_presentation.h's steps
// with the table filled by windows_screens.h.

#include <allegro.h>

#include "box_above_game.h"
#include "desktop_presentation.h"
#include "presentation.h"
#include "startup.h"
#include "windows_screens.h"

int initAllegroOnDesktop() {
    // No exit handler of Allegro's: its allegro_exit, run by exit() under a
    // window manager, deadlocks on its graphics lock with its own window
    // thread. The process's end frees everything it would, and no video mode
    // was ever changed that it would have to restore.
    return install_allegro(SYSTEM_AUTODETECT, &errno, nullptr);
}

ScreenServices gameWindowServices() {
    return {set_color_depth,
            set_gfx_mode,
            watchWindowsWindow,
            windowMonitorDpi,
            viewWindowsDesktop,
            makeWindowFullscreen,
            windowFullscreenConfirmed,
            placeWindowInside,
            coverMonitorWithWindow,
            showBoxAboveGame};
}

void openGameWindow(const char* game, const ScreenRequest& request, OneToOneCopy copy) {
    requireStartupStep(
        game, "set_gfx_mode", [&] { return openGameScreen(game, request, copy, gameWindowServices()) == 0; },
        StartupStepKind::OpensDisplay);
}
