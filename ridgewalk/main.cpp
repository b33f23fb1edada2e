// Ridgewalk: a side-scrolling walk over a course of hills and pits. The arrow
// keys walk, Space jumps; standing on the flag's column wins, sinking into a
// pit loses. Escape or the close button quits.

#include <allegro.h>

#include "course.h"
#include "game_descriptor.h"
#include "startup.h"
#include "tick_source.h"
#include "walk_loop.h"
#include "window_identity.h"

namespace ridgewalk {
namespace {

void startUp() {
    requireStartupStep(allegro_init() == 0, kGameTitle, "allegro_init");
    openGameWindow(kGameTitle);
    requireStartupStep(install_keyboard() == 0, kGameTitle, "install_keyboard");
    requireStartupStep(install_timer() == 0, kGameTitle, "install_timer");
    requireStartupStep(startTickSource(kLogicTicksPerSecond, allegro_error, ALLEGRO_ERROR_SIZE), kGameTitle,
                       "startTickSource");
}

}  // namespace
}  // namespace ridgewalk

int main() {
    using namespace ridgewalk;
    identifyGameWindow();
    startUp();
    BITMAP* backBuffer = create_bitmap(SCREEN_W, SCREEN_H);
    requireStartupStep(backBuffer != nullptr, kGameTitle, "create_bitmap");
    Course* course = new Course;

    // Never sleeps: a pass with no tick pending draws the same state again.
    bool walkEnded = false;
    while (!quitRequested() && !walkEnded) walkEnded = !runLoopPass(*course, backBuffer, screen);

    stopTickSource();
    delete course;
    destroy_bitmap(backBuffer);
    return 0;
}
END_OF_MAIN()
