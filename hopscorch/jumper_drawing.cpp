#include "jumper_drawing.h"

#include "frame.h"

namespace hopscorch {
namespace {

constexpr int kCentreX = kFrameWidthPx / 2;
constexpr int kScoreX = 10;
constexpr int kHintX = 300;
constexpr int kStatusY = 20;
constexpr int kCheerY = 240;
constexpr int kCheerStartX = 400;  // the cheer glides right from here
constexpr int kCheerGlidePxPerPass = 3;

constexpr const char* kTitleText = "Hopscorch!";
constexpr const char* kStartText = "Press Enter to Start";
constexpr const char* kQuitText = "Press Esc to Quit";
constexpr const char* kGameOverText = "Game Over";
constexpr const char* kScoreFormat = "score: %i";
constexpr const char* kJumpHintText = "Press Space to Jump";
constexpr const char* kCheerText = "Hopscorch!";

int white() { return makecol(255, 255, 255); }

}  // namespace

int backgroundColour() { return makecol(0, 0, 0); }
int ballColour() { return makecol(0, 255, 0); }
int blockColour() { return white(); }

void drawTitleScreen(BITMAP* target) {
    textprintf_centre(target, font, kCentreX, 220, white(), "%s", kTitleText);
    textprintf_centre(target, font, kCentreX, 260, white(), "%s", kStartText);
    textprintf_centre(target, font, kCentreX, 280, white(), "%s", kQuitText);
}

void drawGameOver(BITMAP* target) {
    textprintf_centre(target, font, kCentreX, 240, white(), "%s", kGameOverText);
    textprintf_centre(target, font, kCentreX, 255, white(), "%s", kQuitText);
}

void drawFrame(BITMAP* target, const Jumper& game) {
    rectfill(target, 0, 0, kFrameWidthPx, kFrameHeightPx, backgroundColour());
    circlefill(target, kBallCentreX, game.ballY, kBallRadiusPx, ballColour());
    rectfill(target, game.blockX - kBlockHalfWidthPx, kBlockTopY, game.blockX + kBlockHalfWidthPx, kBlockBottomY,
             blockColour());
    textprintf(target, font, kScoreX, kStatusY, white(), kScoreFormat, game.score);
    textprintf(target, font, kHintX, kStatusY, white(), "%s", kJumpHintText);
    if (game.cheerTimer > 0)
        textprintf_centre(target, font, kCheerStartX - game.cheerTimer * kCheerGlidePxPerPass, kCheerY,
                          makecol(255, 255, 0), "%s", kCheerText);
}

}  // namespace hopscorch
