// The real ridgewalk program in its own X server.

#include <X11/keysym.h>
#include <allegro.h>
#include <gtest/gtest.h>

#include "bitmap_image.h"
#include "course.h"
#include "course_fixture.h"
#include "course_frames.h"
#include "game_descriptor.h"
#include "program_window_test.h"

namespace ridgewalk {
namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kExitSeconds = 5.0;
constexpr double kWalkSeconds = 60.0;  // the longest walk here is about 21 s of ticks

class RidgewalkProgram : public e2e::ProgramWindowTest {
protected:
    RidgewalkProgram() : ProgramWindowTest(GAME_PROGRAM, kGameTitle, kStartSeconds) {}

    void expectScreenToBecome(const e2e::Image& expected, double timeoutSeconds = kStartSeconds) {
        EXPECT_TRUE(e2e::screenBecomes(display, window, expected, timeoutSeconds));
    }
};

TEST_F(RidgewalkProgram, RestingFrameAfterTheLandingIsTheDrawnOnePixelForPixel) {
    expectScreenToBecome(frameAfter(kStepsToLand, kNoKey));
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

// Wherever Right is first seen, the walker comes to rest at walkerX 655 with
// the view scrolled to 335.
TEST_F(RidgewalkProgram, RightHeldUntilRestShowsTheWalkerAtTheStairsWithTheViewScrolled) {
    e2e::keyDown(display, XK_Right);
    expectScreenToBecome(frameAfter(kStepsToRestAtTheStairs, kRight), kWalkSeconds);
    e2e::keyUp(display, XK_Right);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

// Hopping right without pause ends in a pit or on the flag, depending on the
// tick on which each key is first seen.
TEST_F(RidgewalkProgram, WalkEndsInAMessageBoxAndThenTheProgramEndsWithStatusZero) {
    expectScreenToBecome(frameAfter(kStepsToLand, kNoKey));
    e2e::keyDown(display, XK_Right);
    e2e::keyDown(display, XK_space);
    const e2e::MessageBox box = game->requireMessageBox(kWalkSeconds);
    e2e::keyUp(display, XK_space);
    e2e::keyUp(display, XK_Right);
    // Allegro ends every message it hands to xmessage with a newline.
    EXPECT_TRUE(box.text == "Win!\n" || box.text == "Lose!\n") << box.text;

    // The step waits for the box.
    EXPECT_FALSE(game->waitForExit(0.5).exited);
    game->dismiss(box);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_F(RidgewalkProgram, EscapeInTheMiddleOfAJumpEndsWithoutAMessage) {
    expectScreenToBecome(frameAfter(kStepsToLand, kNoKey));
    e2e::holdKey(display, XK_space);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
    EXPECT_EQ(game->output(), "");
}

TEST_F(RidgewalkProgram, CloseButtonEndsTheProgramLikeEscape) {
    e2e::pressCloseButton(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

}  // namespace
}  // namespace ridgewalk
