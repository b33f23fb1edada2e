// hopscorch's page in the browser: the Linux program's title and, with no key
// after Enter, its game over over the 42nd pass; and the passes take their
// rest, as on the desktop.

#include <gtest/gtest.h>

#include "game_descriptor.h"
#include "jumper_frames.h"
#include "waiting.h"
#include "web_game_test.h"

namespace hopscorch {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kGameSeconds = 20.0;
// Each pass rests 20 ms: the first hit cannot come sooner than this.
constexpr double kQuickestFirstHitSeconds = (kPassesToFirstHit - 1) * 0.020;

class HopscorchPage : public e2e::WebGameTest {
protected:
    HopscorchPage() : WebGameTest(kGameName, kStartSeconds) {}
};

TEST_F(HopscorchPage, ShowsTheTitleThenEndsTheGameOverTheLastFrameAfterItsRests) {
    EXPECT_TRUE(frameBecomes(titleFrame(), kStartSeconds));
    const e2e::Clock::time_point entered = e2e::Clock::now();
    page->pressKey("Enter");
    EXPECT_TRUE(frameBecomes(gameOverWithNoKey(), kGameSeconds));
    EXPECT_GE(e2e::secondsSince(entered), kQuickestFirstHitSeconds) << "the passes did not rest";
}

}  // namespace
}  // namespace hopscorch
