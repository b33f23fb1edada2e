#pragma once
// What the end-to-end tests look for on hopscorch's window (its white text
// lines, each centred on x 320), and how they leave the title screen.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>

#include "jumper.h"
#include "jumper_drawing.h"
#include "x_session.h"

namespace hopscorch {

namespace hopscorch_screen {

constexpr double kWaitSeconds = 30.0;  // generous: memcheck runs start slowly

inline bool hasWhiteInRow(const e2e::Image& image, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (image.at(x, y) == 0xffffffu) return true;
    return false;
}

// A row of Allegro's 8-pixel font that every line of text inks.
constexpr int kInkedRowBelowTopPx = 3;

// "Hopscorch!", its line's middle.
inline bool showsTitle(const e2e::Image& image) {
    return hasWhiteInRow(image, kTitleTopYPx + kInkedRowBelowTopPx, 280, 360);
}

// "Game Over", its line's middle: nothing else white is drawn there.
inline bool showsGameOver(const e2e::Image& image) {
    return hasWhiteInRow(image, kGameOverTopYPx + kInkedRowBelowTopPx, 284, 356);
}

// The block's centre: the first white pixel of a row that only the block
// reaches, below the ball at rest, plus half its width; none while it is off
// the frame.
inline std::optional<int> blockCentreX(const e2e::Image& image) {
    constexpr int kBlockOnlyRow = (kBallRestYPx + kBallRadiusPx + kBlockBottomYPx) / 2;
    for (int x = 0; x < image.width; ++x)
        if (image.at(x, kBlockOnlyRow) == 0xffffffu) return x + kBlockHalfWidthPx;
    return std::nullopt;
}

// Keeps the ball in play: Space is held while the block comes within the
// reach of one jump. A jump keeps the ball above the blocks from its second
// pass to its 29th, while a block slides 14 px or more a pass: one taken
// when the block's centre is between these clears it, with a margin for a
// shot that comes late on a busy machine.
inline void jumpTheBlock(Display* display, const e2e::Image& shot) {
    constexpr int kJumpFromBlockX = 400;
    constexpr int kLastJumpBlockX = 90;
    const std::optional<int> block = blockCentreX(shot);
    if (block && *block <= kJumpFromBlockX && *block >= kLastJumpBlockX)
        e2e::keyDown(display, XK_space);
    else
        e2e::keyUp(display, XK_space);
}

// Holds Enter while the title shows, then keeps the ball in play.
inline void startAndJumpTheBlock(Display* display, const e2e::Image& shot) {
    if (showsTitle(shot)) {
        e2e::keyDown(display, XK_Return);
        return;
    }
    e2e::keyUp(display, XK_Return);
    jumpTheBlock(display, shot);
}

// The title screen sees Enter only while it is held during a poll, and a
// slow run (memcheck runs one thread at a time) can miss a short press:
// Enter is held until the first frame has covered the title.
inline void startFromTitle(Display* display, Window window) {
    ASSERT_TRUE(showsTitle(e2e::waitForScreen(display, window, showsTitle, kWaitSeconds)));
    e2e::keyDown(display, XK_Return);
    const auto titleCovered = [](const e2e::Image& image) { return !showsTitle(image); };
    const e2e::Image shot = e2e::waitForScreen(display, window, titleCovered, kWaitSeconds);
    e2e::keyUp(display, XK_Return);
    ASSERT_FALSE(showsTitle(shot));
}

}  // namespace hopscorch_screen

}  // namespace hopscorch
