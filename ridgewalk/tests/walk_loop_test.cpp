#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "bitmap_image.h"
#include "course.h"
#include "course_fixture.h"
#include "frame.h"
#include "walk_loop.h"

namespace ridgewalk {
namespace {

// A back buffer and a stand-in for the screen, and no tick pending.
class WalkLoop : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        pendingTicks = 0;
        backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        shown = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        expected = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        ASSERT_TRUE(backBuffer != nullptr && shown != nullptr && expected != nullptr);
        clear_to_color(shown, makecol(1, 2, 3));
    }
    void TearDown() override {
        destroy_bitmap(backBuffer);
        destroy_bitmap(shown);
        destroy_bitmap(expected);
        pendingTicks = 0;
        CourseFixture::TearDown();
    }

    struct PassOutcome {
        bool goesOn;
        std::string messages;
    };
    PassOutcome passWithPendingTicks(int ticks) {
        pendingTicks = ticks;
        messages.clear();
        bool goesOn = runLoopPass(course, backBuffer,
                                  [this](BITMAP* frame) { blit(frame, shown, 0, 0, 0, 0, frame->w, frame->h); });
        return {goesOn, messages};
    }

    // The frame on the screen is the drawing of the course as it is now.
    void expectShownFrameOfCurrentState() {
        course.draw(expected);
        EXPECT_TRUE(e2e::samePicture(e2e::imageOf(shown), e2e::imageOf(expected)));
    }

    BITMAP* backBuffer = nullptr;
    BITMAP* shown = nullptr;
    BITMAP* expected = nullptr;
};

TEST_F(WalkLoop, PassWithNoTickPendingShowsTheStartAgain) {
    PassOutcome outcome = passWithPendingTicks(0);
    EXPECT_TRUE(outcome.goesOn);
    EXPECT_EQ(course.walkerY, 288);
    expectShownFrameOfCurrentState();
}

// The fall from the start lands on the 15th step: only if all fifteen ran
// before the frame is the walker shown standing.
TEST_F(WalkLoop, AllPendingTicksRunBeforeTheFrameIsDrawn) {
    PassOutcome outcome = passWithPendingTicks(15);
    EXPECT_TRUE(outcome.goesOn);
    EXPECT_EQ(pendingTicks, 0);
    EXPECT_EQ(course.walkerY, 64);
    expectShownFrameOfCurrentState();
}

// Standing over the pit at 64 px, the first step loses at 62; a second step
// would have taken the walker on down to 58 and shown the box again.
TEST_F(WalkLoop, TicksStillPendingWhenTheWalkEndsAreDropped) {
    course.walkerX = 1393;  // centre line over column 44, one unit high
    course.walkerY = 64;
    PassOutcome outcome = passWithPendingTicks(5);
    EXPECT_FALSE(outcome.goesOn);
    EXPECT_EQ(outcome.messages, "Lose!");
    EXPECT_EQ(course.walkerY, 62);
    EXPECT_EQ(pendingTicks, 4);
    expectShownFrameOfCurrentState();
}

}  // namespace
}  // namespace ridgewalk
