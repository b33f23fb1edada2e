#include "desktop_presentation.h"

#include <allegro.h>

#include "box_above_game.h"
#include "desktop_exit.h"
#include "desktop_screens.h"
#include "game_window.h"
#include "presentation.h"
#include "startup.h"
#include "window_manager_wakeup.h"

int initAllegroOnDesktop() {
    const int failure = allegro_init();
    if (failure == 0) installDesktopExits();
    return failure;
}

ScreenServices gameWindowServices() {
    return {set_color_depth,
            setGraphicsModeWakingWindowManager,
            watchWindow,
            desktopXftDpi,
            viewDesktop,
            askWindowManagerFullscreen,
            awaitManagedFullscreen,
            placeGameWindow,
            coverMonitor,
            showBoxAboveGame};
}
