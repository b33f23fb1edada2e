/*
 * Draws into an off-screen bitmap and reads the pixels back to check where the ball, the block and
 * the lines of text land. SetUp gives each test a frame of its own, the test sets the Jumper
 * fields it needs, and inkBox reduces what was drawn in one colour to its bounding box. Text is
 * held against cells of fixed-width glyphs, because letters need not fill their cells.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "frame.h"
#include "ink_box.h"
#include "jumper.h"
#include "jumper_drawing.h"

namespace hopscorch {
namespace {

constexpr int kGlyphPx = 8;

class JumperDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        // A fatal failure here keeps the test body from running on a null bitmap.
        ASSERT_NE(frame, nullptr);
        clear_to_color(frame, makecol(1, 2, 3));  // anything the frame must paint over
        text_mode(-1);
    }
    void TearDown() override { destroy_bitmap(frame); }

    // The box that a line of text centred on x takes, top at y.
    static InkBox centredCell(int x, int y, int length) {
        // Ten characters centred on 328 start at 328 - 40 = 288 and end at 367, as right and
        // bottom are inclusive.
        int left = x - length * kGlyphPx / 2;
        return {left, y, left + length * kGlyphPx - 1, y + kGlyphPx - 1};
    }
    // The white ink in the rows of a line of text whose top is at y.
    InkBox lineInk(int y) const { return inkBox(frame, white, y, y + kGlyphPx - 1); }
    // An empty box fails, so a line that was never drawn cannot pass.
    static bool within(const InkBox& ink, const InkBox& cell) {
        return !ink.empty() && ink.left >= cell.left && ink.right <= cell.right && ink.top >= cell.top &&
               ink.bottom <= cell.bottom;
    }

    BITMAP* frame = nullptr;
    // makecol packs for the current pixel format, so Allegro's colour depth must be set before a
    // test object is built.
    const int black = makecol(0, 0, 0);
    const int white = makecol(255, 255, 255);
    const int green = makecol(0, 255, 0);
    const int yellow = makecol(255, 255, 0);
};

TEST_F(JumperDrawing, BallAndBlockWithCornersIncludedOnBlack) {
    Jumper game;
    game.ballY = 330;
    game.blockX = 200;
    drawFrame(frame, game);

    EXPECT_EQ(getpixel(frame, 0, 479), black);
    EXPECT_EQ(getpixel(frame, 639, 0), black);
    // The radius is 10 about (32, 330): 42 and 320 lie on the edge, 43 and 341 just outside.
    EXPECT_EQ(getpixel(frame, 32, 330), green);
    EXPECT_EQ(getpixel(frame, 42, 330), green);
    EXPECT_EQ(getpixel(frame, 32, 320), green);
    EXPECT_EQ(getpixel(frame, 43, 330), black);
    EXPECT_EQ(getpixel(frame, 32, 341), black);

    // Starting at row 100 leaves out the white score line. The block reaches 16 pixels either side
    // of blockX, both ends included.
    EXPECT_EQ(inkBox(frame, white, 100), (InkBox{184, 428, 216, 460}));
}

TEST_F(JumperDrawing, ScoreAndHintAtTheirCorners) {
    Jumper game;
    game.score = 7;
    game.blockX = 1000;  // off the frame
    drawFrame(frame, game);
    InkBox score = inkBox(frame, white, 0, 100);
    // "score: 7" from x 10 and "Press Space to Jump" from x 300, tops at y 20.
    EXPECT_GE(score.left, 10);
    EXPECT_LE(score.left, 11);
    EXPECT_GE(score.top, 20);
    EXPECT_LE(score.bottom, 27);
    // The hint has 19 characters, so its ink must end inside the last cell, 444 to 451.
    EXPECT_GE(score.right, 300 + 18 * kGlyphPx);
    EXPECT_LE(score.right, 300 + 19 * kGlyphPx - 1);
    EXPECT_TRUE(inkBox(frame, yellow).empty());
}

struct CheerCase {
    int cheerTimer;
    int centreX;
};

void PrintTo(const CheerCase& c, std::ostream* out) { *out << '{' << c.cheerTimer << ", " << c.centreX << '}'; }

class Cheer : public JumperDrawing, public ::testing::WithParamInterface<CheerCase> {};

TEST_P(Cheer, GlidesRightWhileTheTimerRunsDown) {
    Jumper game;
    game.cheerTimer = GetParam().cheerTimer;
    drawFrame(frame, game);
    InkBox cheer = inkBox(frame, yellow);
    // A centreX of 0 stands for no cheer at all, not for a position.
    if (GetParam().centreX == 0) {
        EXPECT_TRUE(cheer.empty());
    } else {
        EXPECT_TRUE(within(cheer, centredCell(GetParam().centreX, 240, 10))) << cheer;
        // Together with the cell this pins the left edge: 288 to 292 for centre 328.
        EXPECT_LE(cheer.left, GetParam().centreX - 36);
    }
}

INSTANTIATE_TEST_SUITE_P(Timers, Cheer, ::testing::Values(CheerCase{24, 328}, CheerCase{1, 397}, CheerCase{0, 0}));

TEST_F(JumperDrawing, TitleAndGameOverLinesCentredOnTheScreen) {
    clear_to_color(frame, black);
    drawTitleScreen(frame);
    EXPECT_TRUE(within(lineInk(kTitleTopYPx), centredCell(320, kTitleTopYPx, 10)));
    EXPECT_TRUE(within(lineInk(kStartTopYPx), centredCell(320, kStartTopYPx, 20)));
    EXPECT_TRUE(within(lineInk(kTitleQuitTopYPx), centredCell(320, kTitleQuitTopYPx, 17)));
    // nothing else drawn
    EXPECT_TRUE(within(inkBox(frame, white), InkBox{0, kTitleTopYPx, 639, kTitleQuitTopYPx + kGlyphPx - 1}));

    // Wipes the title's white text, which would otherwise count as ink of the lines below.
    clear_to_color(frame, black);
    drawGameOver(frame);
    EXPECT_TRUE(within(lineInk(kGameOverTopYPx), centredCell(320, kGameOverTopYPx, 9)));
    EXPECT_TRUE(within(lineInk(kGameOverQuitTopYPx), centredCell(320, kGameOverQuitTopYPx, 17)));
}

}  // namespace
}  // namespace hopscorch
