/*
 * Compares two pictures pixel by pixel, and builds the doubled picture that a screen at scale 2 is
 * compared with. Both work on plain pixel vectors, row by row, without a display.
 */
#include "picture.h"

#include <sstream>

namespace e2e {

::testing::AssertionResult samePicture(const Image& shown, const Image& expected) {
    constexpr int kDifferencesNamed = 5;
    // Sizes come first because at() checks no bounds, and 1x2 and 2x1 hold equally many pixels.
    if (shown.width != expected.width || shown.height != expected.height)
        return ::testing::AssertionFailure() << "sizes differ: " << shown.width << "x" << shown.height << " shown, "
                                             << expected.width << "x" << expected.height << " expected";
    // Counts every differing pixel, while only the first five are written out.
    int differences = 0;
    std::ostringstream text;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.at(x, y) != expected.at(x, y) && ++differences <= kDifferencesNamed)
                text << "(" << x << "," << y << "): " << std::hex << shown.at(x, y) << " vs " << expected.at(x, y)
                     << std::dec << "; ";
    if (differences == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences << " pixels differ, shown vs expected: " << text.str();
}

// The doubled frame must fit: topPx + 2 * frame.height may not exceed heightPx.
Image enlargedTwice(const Image& frame, int topPx, int heightPx) {
    Image image{frame.width * 2, heightPx,
                std::vector<std::uint32_t>(static_cast<size_t>(frame.width) * 2 * heightPx, 0)};
    // Halving rounds down, so columns 2 and 3 both take source column 1.
    for (int y = 0; y < frame.height * 2; ++y)
        for (int x = 0; x < frame.width * 2; ++x) image.pixels[(topPx + y) * image.width + x] = frame.at(x / 2, y / 2);
    return image;
}

}  // namespace e2e
