// Raymaze: a first-person walk through a 64x64 maze drawn column by column by
// rays that sample the floor outwards from the walker. Left and Right turn, Up
// and Down walk forwards and backwards; Escape or the close button quits.

#include <allegro.h>

#include <cstdint>

#include "command_line.h"
#include "desktop_presentation.h"
#include "frame.h"
#include "game_descriptor.h"
#include "maze.h"
#include "maze_drawing.h"
#include "pass_clock.h"
#include "presentation.h"
#include "startup.h"
#include "walker.h"
#include "window_identity.h"

namespace raymaze {
namespace {

constexpr GameDescription kDescription = {kGameName, kGameKeys};

// The keyboard goes in before the graphics mode.
void startUp(const ScreenRequest& screenRequest) {
    requireStartupStep(
        kGameTitle, "allegro_init", [] { return initAllegroOnDesktop() == 0; }, StartupStepKind::OpensDisplay);
    requireStartupStep(kGameTitle, "install_keyboard", [] { return install_keyboard() == 0; });
    openGameWindow(kGameTitle, screenRequest, OneToOneCopy::StretchBlit);
}

}  // namespace
}  // namespace raymaze

int main(int argc, char** argv) {
    using namespace raymaze;
    const ScreenRequest screen = readCommandLine(kDescription, argc, argv);
    identifyGameWindow();
    startUp(screen);
    BITMAP* backBuffer = createFrameBitmap(kGameTitle);
    // The maze takes the generator's first values, the textures the next.
    generateMaze();
    generateTextures();

    // Each pass is timed from the previous reading, the first from the end of set-up.
    std::uint32_t previousMs = readMillisecondClock();
    while (!quitRequested()) {
        clear(backBuffer);
        renderView(backBuffer);
        vsync();
        showFrame(backBuffer);
        const std::uint32_t nowMs = readMillisecondClock();
        const float seconds = passSeconds(previousMs, nowMs);
        previousMs = nowMs;
        moveWalker(seconds);
    }
    // The back buffer lives until the end; Allegro shuts down at exit.
    return 0;
}
END_OF_MAIN()
