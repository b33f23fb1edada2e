#include "jumper.h"

#include <allegro.h>

#include "frame.h"
#include "lcg_random.h"

namespace hopscorch {
namespace {

constexpr int kJumpStartVelocity = 30;
constexpr int kJumpDeceleration = 2;
constexpr int kLandingYPx = 434;  // a falling ball lower than this has landed
constexpr int kBlockBaseStepPx = 14;
constexpr int kScoresPerSpeedStep = 3;
constexpr int kBlockReentryXPx = kFrameWidthPx;  // the frame's right edge
constexpr int kGapBasePasses = 50;
constexpr int kGapSpreadPasses = 25;
constexpr int kDangerBallYPx = 420;     // a ball this high or higher clears any block
constexpr int kDangerBlockMaxXPx = 64;  // exclusive bounds of a block that touches the ball
constexpr int kDangerBlockMinXPx = 0;

// The counters only matter while above 0, so they stop there instead of
// running on towards overflow in a very long game.
void countDown(int& counter) {
    if (counter > 0) --counter;
}

}  // namespace

void updateGame(Jumper& game) {
    if (key[KEY_SPACE] && !game.jumping) {
        game.jumping = true;
        game.jumpVelocity = kJumpStartVelocity;
    }
    if (game.jumping) {
        game.ballY -= game.jumpVelocity / 2;
        game.jumpVelocity -= kJumpDeceleration;
    }
    if (game.ballY > kLandingYPx) game.jumping = false;

    countDown(game.gapCounter);
    game.blockX -= game.score / kScoresPerSpeedStep + kBlockBaseStepPx;
    // Returning comes before scoring: a block whose gap has already run out
    // when it reaches the edge goes back without earning its point.
    if (game.gapCounter <= 0 && game.blockX <= 0) {
        game.blockX = kBlockReentryXPx;
        game.gapCounter = lcg::rand() % kGapSpreadPasses + kGapBasePasses - game.score;
        game.blockScored = false;
    }
    if (game.blockX < 0 && !game.blockScored) {
        ++game.score;
        game.blockScored = true;
        game.cheerTimer = kCheerPasses;
    }
    countDown(game.cheerTimer);

    if (game.ballY > kDangerBallYPx && game.blockX < kDangerBlockMaxXPx && game.blockX > kDangerBlockMinXPx)
        game.alive = false;
}

}  // namespace hopscorch
