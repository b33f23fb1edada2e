#pragma once
// Pictures for tests: a frame as 0x00RRGGBB pixels and the comparison of two.
// Headless: frames drawn off screen and screenshots of a window both end up here.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame.h"

namespace e2e {

// A picture as 0x00RRGGBB pixels, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const Image& other) const = default;
};

// Whether two pictures are the same; if not, how many pixels differ and the first few.
::testing::AssertionResult samePicture(const Image& shown, const Image& expected);

// The picture at scale 2, each pixel a 2x2 block, below topPx rows of black
// on a canvas of the given height, as a game shows it on a screen at scale 2.
Image enlargedTwice(const Image& frame, int topPx = 0, int heightPx = 2 * kFrameHeightPx);

}  // namespace e2e
