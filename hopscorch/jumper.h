#pragma once
// Hopscorch's rules: a ball that jumps on Space over blocks sliding in from
// the right, one logic step at a time. Coordinates are pixels of the
// 640x480 frame, y downwards.

namespace hopscorch {
constexpr int kBallCentreXPx = 32;
constexpr int kBallRadiusPx = 10;
constexpr int kBallRestYPx = 440;
constexpr int kBlockHalfWidthPx = 16;
constexpr int kBlockTopYPx = 428;
constexpr int kBlockBottomYPx = 460;
constexpr int kBlockStartXPx = 660;
constexpr int kCheerPasses = 25;

struct Jumper {
    int ballY = kBallRestYPx;
    bool jumping = false;
    int jumpVelocity = 0;  // the ball rises by half of this each pass
    int blockX = kBlockStartXPx;
    int gapCounter = 50;  // a block that went past the left edge waits until this runs out
    bool blockScored = false;
    bool alive = true;  // false for good once the ball touches a block
    int score = 0;
    int cheerTimer = 0;  // the cheer shows while this is above 0
};

// One logic step of the rules, in their fixed order: jump, landing, gap
// countdown, block motion and return, scoring, cheer, collision. Reads Space
// from key[] and draws block gaps from the shared generator.
void updateGame(Jumper& game);

}  // namespace hopscorch
