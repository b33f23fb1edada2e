// The real raymaze program in its own X server.

#include <X11/keysym.h>
#include <allegro.h>
#include <gtest/gtest.h>

#include "bitmap_image.h"
#include "game_descriptor.h"
#include "maze_drawing.h"
#include "program_window_test.h"
#include "start_view.h"
#include "test_world.h"

namespace raymaze {
namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kExitSeconds = 5.0;
// The walk is 2.1 cells long, from x 1.5 to the stop at 3.6, at 2 cells a second.
constexpr double kReachWallSeconds = 20.0;  // about 1.05 s of walking reaches it
constexpr double kStillSeconds = 0.5;

class RaymazeProgram : public e2e::ProgramWindowTest {
protected:
    RaymazeProgram() : ProgramWindowTest(GAME_PROGRAM, kGameTitle, kStartSeconds) {}
};

TEST_F(RaymazeProgram, FirstFrameIsTheStartViewThenEscapeEnds) {
    const e2e::Image expected = startView();
    EXPECT_TRUE(e2e::screenBecomes(display, window, expected, kStartSeconds));
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_F(RaymazeProgram, HoldingUpWalksUntilTheWallStopsTheView) {
    const e2e::Image start = startView();
    ASSERT_TRUE(e2e::screenBecomes(display, window, start, kStartSeconds));

    e2e::keyDown(display, XK_Up);
    const auto viewMoved = [&](const e2e::Image& image) { return image != start; };
    e2e::Image moved = e2e::waitForScreen(display, window, viewMoved, kStartSeconds);
    EXPECT_NE(moved, start);
    // Walking goes on until two shots half a second apart agree.
    e2e::Image atWall;
    e2e::Image stillAtWall = moved;
    double waited = 0;
    do {
        atWall = stillAtWall;
        e2e::sleepSeconds(kStillSeconds);
        waited += kStillSeconds;
        stillAtWall = e2e::screenshot(display, window);
    } while (stillAtWall != atWall && waited < kReachWallSeconds);
    e2e::keyUp(display, XK_Up);

    EXPECT_TRUE(e2e::samePicture(stillAtWall, atWall)) << "the view still moves";
    EXPECT_NE(atWall, moved);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_F(RaymazeProgram, CloseButtonEndsLikeEscape) {
    const e2e::Image start = startView();
    ASSERT_TRUE(e2e::screenBecomes(display, window, start, kStartSeconds));
    e2e::pressCloseButton(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

}  // namespace
}  // namespace raymaze
