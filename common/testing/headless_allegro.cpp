// Test entry for everything that runs without a window: real Allegro with no
// system driver, 32-bit memory bitmaps, and colours packed 0x00RRGGBB as the
// games' X11 window packs them.

#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return EXIT_FAILURE;
    set_color_depth(32);
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    return RUN_ALL_TESTS();
}
