// Ridgewalk: a side-scrolling walk over a course of hills and pits. The arrow
// keys walk, Space jumps; standing on the flag's column wins, sinking into a
// pit loses. Escape or the close button quits.

#include <allegro.h>

#include "command_line.h"
#include "course.h"
#include "desktop_presentation.h"
#include "game_descriptor.h"
#include "presentation.h"
#include "startup.h"
#include "tick_source.h"
#include "walk_loop.h"
#include "window_identity.h"

namespace ridgewalk {
namespace {

constexpr GameDescription kDescription = {kGameName, kGameKeys};

void startUp(const ScreenRequest& screenRequest) {
    requireStartupStep(
        kGameTitle, "allegro_init", [] { return initAllegroOnDesktop() == 0; }, StartupStepKind::OpensDisplay);
    openGameWindow(kGameTitle, screenRequest, OneToOneCopy::Blit);
    requireStartupStep(kGameTitle, "install_keyboard", [] { return install_keyboard() == 0; });
    requireStartupStep(kGameTitle, "install_timer", [] { return install_timer() == 0; });
    requireStartupStep(kGameTitle, "startTickSource",
                       [] { return startTickSource(kLogicTicksPerSecond, allegro_error, ALLEGRO_ERROR_SIZE); });
}

}  // namespace
}  // namespace ridgewalk

int main(int argc, char** argv) {
    using namespace ridgewalk;
    const ScreenRequest screen = readCommandLine(kDescription, argc, argv);
    identifyGameWindow();
    startUp(screen);
    BITMAP* backBuffer = createFrameBitmap(kGameTitle);
    Course* course = new Course;

    // Never sleeps: a pass with no tick pending draws the same state again.
    bool walkEnded = false;
    while (!quitRequested() && !walkEnded) walkEnded = !runLoopPass(*course, backBuffer, showFrame);

    stopTickSource();
    delete course;
    destroy_bitmap(backBuffer);
    return 0;
}
END_OF_MAIN()
