/* Allegro's screen in the browser: a memory bitmap whose drawing marks the
 * lines it writes, as X11's screen does, and publishes them once the drawing
 * call ends, converted to the canvas's R, G, B, A bytes, for the page to
 * copy on its next animation frame. */
#include <stdint.h>
#include <stdlib.h>

#include "allegro.h"
#include "allegro/internal/aintern.h"

#include "web_bridge.h"
#include "web_drivers.h"

static uint32_t* published; /* the page's buffers */
static int writing;         /* the buffer the game writes next */
static int drawn;           /* whether the drawing call wrote a line */

static uintptr_t web_write_line(BITMAP* bmp, int line) {
    drawn = TRUE;
    return (uintptr_t)bmp->line[line];
}

/* The whole screen, each pixel 0x00RRGGBB as X11 lays out 32-bit colour, to
 * R, G, B, A in the buffer the game writes, which then becomes the newest. */
static void web_unwrite_line(BITMAP* bmp) {
    if (!drawn) return;
    drawn = FALSE;
    uint32_t* to = published + (size_t)writing * bmp->w * bmp->h;
    for (int y = 0; y < bmp->h; ++y) {
        const uint32_t* from = (const uint32_t*)bmp->line[y];
        for (int x = 0; x < bmp->w; ++x) {
            const uint32_t pixel = from[x];
            *to++ = 0xff000000u | (pixel & 0xff) << 16 | (pixel & 0xff00) | (pixel >> 16 & 0xff);
        }
    }
    writing =
        __atomic_exchange_n(&web_bridge.frame_newest, writing | WEB_FRAME_FRESH, __ATOMIC_ACQ_REL) & ~WEB_FRAME_FRESH;
    __atomic_add_fetch(&web_bridge.frame_serial, 1, __ATOMIC_RELEASE);
}

static BITMAP* web_gfx_init(int w, int h, int v_w, int v_h, int color_depth) {
    if (color_depth != 32 || (v_w != 0 && v_w != w) || (v_h != 0 && v_h != h)) {
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Unsupported screen format"));
        return NULL;
    }
    uint32_t* pixels = calloc((size_t)w * h, sizeof *pixels);
    published = calloc((size_t)WEB_FRAME_BUFFERS * w * h, sizeof *published);
    if (pixels == NULL || published == NULL) {
        free(pixels);
        free(published);
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Not enough memory"));
        return NULL;
    }
    /* The layout X11 sets: red at bit 16, so that colours are the desktop's. */
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    _rgb_a_shift_32 = 24;
    BITMAP* bmp = _make_bitmap(w, h, (uintptr_t)pixels, &gfx_web, 32, w * (int)sizeof *pixels);
    if (bmp == NULL) {
        free(pixels);
        free(published);
        return NULL;
    }
    bmp->write_bank = web_write_line;
    bmp->vtable->unwrite_bank = web_unwrite_line;
    gfx_web.w = w;
    gfx_web.h = h;

    writing = 0;
    web_bridge.frame_width = w;
    web_bridge.frame_height = h;
    __atomic_store_n(&web_bridge.frame_newest, 1, __ATOMIC_RELEASE);
    __atomic_store_n(&web_bridge.frame_rgba, (int)(uintptr_t)published, __ATOMIC_RELEASE);
    return bmp;
}

static void web_gfx_exit(BITMAP* bmp) {
    __atomic_store_n(&web_bridge.frame_rgba, 0, __ATOMIC_RELEASE);
    free((void*)bmp->line[0]);
    free(published);
    published = NULL;
}

GFX_DRIVER gfx_web = {
    .id = GFX_WEB,
    .name = empty_string,
    .desc = empty_string,
    .ascii_name = "Browser canvas",
    .init = web_gfx_init,
    .exit = web_gfx_exit,
    .linear = TRUE,
    .windowed = TRUE,
};
