// The presentation on the Windows desktop: desktop_presentation.h's steps
// with the table filled by windows_screens.h.

#include <allegro.h>

#include "box_above_game.h"
#include "desktop_presentation.h"
#include "presentation.h"
#include "startup.h"
#include "windows_screens.h"

int initAllegroOnDesktop() {
    const int failure = allegro_init();
    if (failure == 0) handleWindowMessages();
    return failure;
}

ScreenServices gameWindowServices() {
    return {
        .setColourDepth = set_color_depth,
        .setGraphicsMode = set_gfx_mode,
        .watchWindow = watchWindowsWindow,
        .desktopXftDpi = windowMonitorDpi,
        .viewDesktop = viewWindowsDesktop,
        .askWindowManagerFullscreen = makeWindowFullscreen,
        .awaitManagedFullscreen = windowFullscreenConfirmed,
        .placeGameWindow = placeWindowInside,
        .coverMonitor = coverMonitorWithWindow,
        .showMessageBox = showBoxAboveGame,
    };
}
