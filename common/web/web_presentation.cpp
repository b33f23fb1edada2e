// The presentation in the browser: desktop_presentation.h's steps with a
// screen of the frame's size, which the page enlarges to the browser's
// window and takes fullscreen itself (F11, its button): there is no desktop
// to ask, no monitor to choose and no window to place.

#include <allegro.h>

#include <optional>
#include <string>

#include "box_above_game.h"
#include "desktop_presentation.h"
#include "presentation.h"
#include "startup.h"

namespace {

void titleNothing(const char*) {}
std::optional<std::string> noDesktopScale() { return std::nullopt; }
DesktopView noDesktop() { return {}; }
void askNoFullscreen(bool, const ScreenRect&) {}
bool noManagedFullscreen() { return false; }
void placeNowhere(const ScreenRect&) {}

}  // namespace

int initAllegroOnDesktop() { return allegro_init(); }

ScreenServices gameWindowServices() {
    return {
        .setColourDepth = set_color_depth,
        .setGraphicsMode = set_gfx_mode,
        .watchWindow = titleNothing,
        .desktopXftDpi = noDesktopScale,
        .viewDesktop = noDesktop,
        .askWindowManagerFullscreen = askNoFullscreen,
        .awaitManagedFullscreen = noManagedFullscreen,
        .placeGameWindow = placeNowhere,
        .coverMonitor = placeNowhere,
        .showMessageBox = showBoxAboveGame,
    };
}
