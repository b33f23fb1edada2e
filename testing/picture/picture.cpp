#include "picture.h"

#include <sstream>

namespace e2e {

::testing::AssertionResult samePicture(const Image& shown, const Image& expected) {
    constexpr int kDifferencesNamed = 5;
    if (shown.width != expected.width || shown.height != expected.height)
        return ::testing::AssertionFailure() << "sizes differ: " << shown.width << "x" << shown.height << " shown, "
                                             << expected.width << "x" << expected.height << " expected";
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

}  // namespace e2e
