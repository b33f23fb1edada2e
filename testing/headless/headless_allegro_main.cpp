// Test entry for everything that runs without a window.

#include <gtest/gtest.h>

#include <cstdlib>

#include "headless_allegro.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!startHeadlessAllegro()) return EXIT_FAILURE;
    return RUN_ALL_TESTS();
}
