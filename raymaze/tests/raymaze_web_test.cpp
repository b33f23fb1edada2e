// raymaze's page in the browser: the Linux program's start view, and Up held
// walks until the wall stops the view.

#include <gtest/gtest.h>

#include "game_descriptor.h"
#include "start_view.h"
#include "waiting.h"
#include "web_game_test.h"

namespace raymaze {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kReachWallSeconds = 20.0;  // about 1.05 s of walking reaches it
constexpr double kStillSeconds = 0.5;

class RaymazePage : public e2e::WebGameTest {
protected:
    RaymazePage() : WebGameTest(kGameName, kStartSeconds) {}
};

TEST_F(RaymazePage, ShowsTheStartViewThenWalksToTheWallWithUpHeld) {
    const e2e::Image start = startView();
    ASSERT_TRUE(frameBecomes(start, kStartSeconds));
    page->keyDown("ArrowUp");
    const e2e::Image moved = page->waitForFrame([&](const e2e::Image& frame) { return frame != start; }, kStartSeconds);
    ASSERT_NE(moved, start);
    // Walking goes on until two frames half a second apart agree.
    e2e::Image atWall;
    e2e::Image stillAtWall = moved;
    const e2e::Clock::time_point walked = e2e::Clock::now();
    do {
        atWall = stillAtWall;
        e2e::sleepSeconds(kStillSeconds);
        stillAtWall = page->frame();
    } while (stillAtWall != atWall && e2e::secondsSince(walked) < kReachWallSeconds);
    page->keyUp("ArrowUp");
    EXPECT_TRUE(e2e::samePicture(stillAtWall, atWall)) << "the view still moves";
    EXPECT_NE(atWall, moved);
}

}  // namespace
}  // namespace raymaze
