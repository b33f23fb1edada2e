#include "headless_allegro.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "frame.h"

bool startHeadlessAllegro() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
    set_color_depth(kColourDepthBits);
    // SYSTEM_NONE packs blue-green-red; the window the games draw into does not.
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    return true;
}
