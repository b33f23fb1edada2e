// Raymaze: a first-person walk through a 64x64 maze drawn column by column by
// rays that sample the floor outwards from the walker. Left and Right turn, Up
// and Down walk forwards and backwards; Escape or the close button quits.

#include <allegro.h>

#include <cstdint>

#include "command_line.h"
#include "frame.h"
#include "maze.h"
#include "maze_drawing.h"
#include "pass_clock.h"
#include "startup.h"
#include "walker.h"

namespace raymaze {
namespace {

constexpr const char* kGameName = "Raymaze";
constexpr GameDescription kDescription = {"raymaze",
                                          "  Left, Right   turn\n"
                                          "  Up, Down      walk forwards and backwards\n"};

// The keyboard goes in before the graphics mode.
void startUp(const ScreenRequest& screenRequest) {
    requireStartupStep(allegro_init() == 0, kGameName, "allegro_init");
    requireStartupStep(install_keyboard() == 0, kGameName, "install_keyboard");
    openGameWindow(kGameName, screenRequest, OneToOneCopy::StretchBlit);
}

}  // namespace
}  // namespace raymaze

int main(int argc, char** argv) {
    using namespace raymaze;
    startUp(readCommandLine(kDescription, argc, argv));
    BITMAP* backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    requireStartupStep(backBuffer != nullptr, kGameName, "create_bitmap");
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
