#pragma once
// What the end-to-end tests look for on hopscorch's window (its white text
// lines, each centred on x 320), and how they leave the title screen.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "x_session.h"

namespace hopscorch {

namespace hopscorch_screen {

constexpr double kWaitSeconds = 30.0;  // generous: memcheck runs start slowly
constexpr int kStartTries = 20;

inline bool hasWhiteInRow(const e2e::Image& image, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (image.at(x, y) == 0xffffffu) return true;
    return false;
}

// "Hopscorch!" across rows 220 to 227.
inline bool showsTitle(const e2e::Image& image) { return hasWhiteInRow(image, 223, 280, 360); }

// "Game Over" across rows 240 to 247: nothing else white is drawn there.
inline bool showsGameOver(const e2e::Image& image) { return hasWhiteInRow(image, 243, 284, 356); }

// The title screen sees Enter only while it is held during a poll, and a
// slow run (memcheck runs one thread at a time) can miss a single press:
// press until the first frame has covered the title.
inline void startFromTitle(Display* display, Window window) {
    ASSERT_TRUE(showsTitle(e2e::waitForScreen(display, window, showsTitle, kWaitSeconds)));
    for (int tries = 0; tries < kStartTries && showsTitle(e2e::screenshot(display, window)); ++tries)
        e2e::holdKey(display, XK_Return, 0.3);
    ASSERT_FALSE(showsTitle(e2e::screenshot(display, window)));
}

}  // namespace hopscorch_screen

}  // namespace hopscorch
