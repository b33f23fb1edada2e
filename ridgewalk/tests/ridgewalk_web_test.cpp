// ridgewalk's page in the browser: the Linux program's resting frame after
// the landing, and its walk to the stairs with Right held.

#include <gtest/gtest.h>

#include "course_frames.h"
#include "game_descriptor.h"
#include "web_game_test.h"

namespace ridgewalk {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kWalkSeconds = 60.0;  // about 10 s of ticks

class RidgewalkPage : public e2e::WebGameTest {
protected:
    RidgewalkPage() : WebGameTest(kGameName, kStartSeconds) {}
};

TEST_F(RidgewalkPage, RestsAfterTheLandingThenWalksToTheStairsWithRightHeld) {
    EXPECT_TRUE(frameBecomes(frameAfter(kStepsToLand, kNoKey), kStartSeconds));
    page->keyDown("ArrowRight");
    EXPECT_TRUE(frameBecomes(frameAfter(kStepsToRestAtTheStairs, kRight), kWalkSeconds));
    page->keyUp("ArrowRight");
}

}  // namespace
}  // namespace ridgewalk
