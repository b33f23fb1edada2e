/*
 * Paints the game with Allegro primitives straight from the state it is handed. drawFrame clears
 * the target first, then layers shapes and text, so later items cover earlier ones. Text takes its
 * background from text_mode, which callers set to -1 so that letters leave the picture behind them
 * intact.
 */
#include "jumper_drawing.h"

#include "frame.h"

namespace hopscorch {
namespace {

constexpr int kCentreXPx = kFrameWidthPx / 2;
constexpr int kScoreXPx = 10;
constexpr int kHintXPx = 300;
constexpr int kStatusYPx = 20;
constexpr int kCheerYPx = 240;
constexpr int kCheerStartXPx = 400;  // the cheer glides right from here
constexpr int kCheerGlidePxPerPass = 3;

constexpr const char* kTitleText = "Hopscorch!";
constexpr const char* kStartText = "Press Enter to Start";
constexpr const char* kQuitText = "Press Esc to Quit";
constexpr const char* kGameOverText = "Game Over";
constexpr const char* kScoreFormat = "score: %i";
constexpr const char* kJumpHintText = "Press Space to Jump";
constexpr const char* kCheerText = "Hopscorch!";

// Computed at each call, since makecol packs for the colour depth then in force.
int white() { return makecol(255, 255, 255); }

}  // namespace

int backgroundColour() { return makecol(0, 0, 0); }
int ballColour() { return makecol(0, 255, 0); }
int blockColour() { return white(); }

void drawTitleScreen(BITMAP* target) {
    textprintf_centre(target, font, kCentreXPx, kTitleTopYPx, white(), "%s", kTitleText);
    textprintf_centre(target, font, kCentreXPx, kStartTopYPx, white(), "%s", kStartText);
    textprintf_centre(target, font, kCentreXPx, kTitleQuitTopYPx, white(), "%s", kQuitText);
}

void drawGameOver(BITMAP* target) {
    textprintf_centre(target, font, kCentreXPx, kGameOverTopYPx, white(), "%s", kGameOverText);
    textprintf_centre(target, font, kCentreXPx, kGameOverQuitTopYPx, white(), "%s", kQuitText);
}

void drawFrame(BITMAP* target, const Jumper& game) {
    // rectfill includes both corners, so this runs one pixel past the frame and relies on
    // clipping.
    rectfill(target, 0, 0, kFrameWidthPx, kFrameHeightPx, backgroundColour());
    circlefill(target, kBallCentreXPx, game.ballY, kBallRadiusPx, ballColour());
    rectfill(target, game.blockX - kBlockHalfWidthPx, kBlockTopYPx, game.blockX + kBlockHalfWidthPx, kBlockBottomYPx,
             blockColour());
    textprintf(target, font, kScoreXPx, kStatusYPx, white(), kScoreFormat, game.score);
    textprintf(target, font, kHintXPx, kStatusYPx, white(), "%s", kJumpHintText);
    // updateGame sets the timer to 25 and counts it down in the same step, so the text's centre
    // moves from 400 - 24 * 3 = 328 to 397.
    if (game.cheerTimer > 0)
        textprintf_centre(target, font, kCheerStartXPx - game.cheerTimer * kCheerGlidePxPerPass, kCheerYPx,
                          makecol(255, 255, 0), "%s", kCheerText);
}

}  // namespace hopscorch
