// Ridgewalk: a side-scrolling walk over a course of hills and pits. The arrow
// keys walk, Space jumps; standing on the flag's column wins, sinking into a
// pit loses. Escape or the close button quits.

#include <allegro.h>

#include "command_line.h"
#include "course.h"
#include "frame.h"
#include "startup.h"
#include "walk_loop.h"

namespace ridgewalk {
namespace {

constexpr const char* kGameName = "Ridgewalk";
constexpr GameDescription kDescription = {"ridgewalk",
                                          "  Left, Right   walk\n"
                                          "  Space         jump\n"};

void startUp(const ScreenRequest& screenRequest) {
    requireStartupStep(allegro_init() == 0, kGameName, "allegro_init");
    openGameWindow(kGameName, screenRequest, OneToOneCopy::Blit);
    requireStartupStep(install_keyboard() == 0, kGameName, "install_keyboard");
    requireStartupStep(install_timer() == 0, kGameName, "install_timer");
    requireStartupStep(install_int_ex(tickHandler, BPS_TO_TIMER(kTicksPerSecond)) == 0, kGameName,
                       "install_int_ex");
}

}  // namespace
}  // namespace ridgewalk

int main(int argc, char** argv) {
    using namespace ridgewalk;
    startUp(readCommandLine(kDescription, argc, argv));
    BITMAP* backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    requireStartupStep(backBuffer != nullptr, kGameName, "create_bitmap");
    Course* course = new Course;

    // Never sleeps: a pass with no tick pending draws the same state again.
    bool walkEnded = false;
    while (!quitRequested() && !walkEnded) walkEnded = !runLoopPass(*course, backBuffer, showFrame);

    delete course;
    destroy_bitmap(backBuffer);
    return 0;
}
END_OF_MAIN()
