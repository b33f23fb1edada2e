// The one way every platform opens a game's screen: through its own table of
// outside calls (gameWindowServices), as a checked start-up step.

#include "desktop_presentation.h"
#include "presentation.h"
#include "startup.h"

void openGameWindow(const char* game, const ScreenRequest& request, OneToOneCopy copy) {
    requireStartupStep(
        game, "set_gfx_mode", [&] { return openGameScreen(game, request, copy, gameWindowServices()) == 0; },
        StartupStepKind::OpensDisplay);
}
