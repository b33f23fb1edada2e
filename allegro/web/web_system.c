/* Allegro's system driver for the browser: Unix's threads, timer and
 * background manager, with the web's screen, keyboard and mouse, and the
 * message box the page shows above the game. */
#include <emscripten.h>
#include <time.h>

#include "allegro.h"
#include "allegro/internal/aintern.h"
#include "allegro/platform/aintunix.h"

#include "web_bridge.h"
#include "web_drivers.h"

struct web_bridge web_bridge;

/* Where the page finds what it shares with the game. */
EMSCRIPTEN_KEEPALIVE struct web_bridge* web_bridge_address(void) { return &web_bridge; }

static _DRIVER_INFO gfx_drivers[] = {{GFX_WEB, &gfx_web, TRUE}, {0, NULL, 0}};
static _DRIVER_INFO keyboard_drivers[] = {{KEYBOARD_WEB, &keyboard_web, TRUE}, {0, NULL, 0}};
static _DRIVER_INFO mouse_drivers[] = {{MOUSE_WEB, &mouse_web, TRUE}, {0, NULL, 0}};
static _DRIVER_INFO digi_drivers[] = {{DIGI_WEB, &digi_web, TRUE}, {0, NULL, 0}};
static _DRIVER_INFO timer_drivers[] = {{TIMERDRV_UNIX_PTHREADS, &timerdrv_unix_pthreads, TRUE}, {0, NULL, 0}};

/* Drains the page's input queue: Allegro's background thread calls it
 * every millisecond. */
static void drain_input(int threaded) {
    (void)threaded;
    int tail = __atomic_load_n(&web_bridge.input_tail, __ATOMIC_ACQUIRE);
    while (tail != __atomic_load_n(&web_bridge.input_head, __ATOMIC_ACQUIRE)) {
        const int* event = web_bridge.input[tail];
        switch (event[0]) {
            case WEB_KEY_DOWN: web_keyboard_event(event[1], event[2], TRUE); break;
            case WEB_KEY_UP: web_keyboard_event(event[1], 0, FALSE); break;
            default: web_mouse_event(event[0], event[1], event[2]); break;
        }
        tail = (tail + 1) % WEB_INPUT_QUEUE_LENGTH;
        __atomic_store_n(&web_bridge.input_tail, tail, __ATOMIC_RELEASE);
    }
}

static int web_init(void) {
    _unix_bg_man = &_bg_man_pthreads;
    if (_unix_bg_man->init() || _unix_bg_man->register_func(drain_input)) return -1;
    return 0;
}

static void web_exit(void) {
    _unix_bg_man->unregister_func(drain_input);
    _unix_bg_man->exit();
}

/* The page shows the text in a dialog above the game; the game waits, as
 * on the desktop, until the player answers it. */
static void web_message(AL_CONST char* text) {
    static const struct timespec look_again = {0, 10 * 1000 * 1000};
    web_bridge.box_text = (int)(uintptr_t)text;
    __atomic_store_n(&web_bridge.box_state, WEB_BOX_SHOWN, __ATOMIC_RELEASE);
    while (__atomic_load_n(&web_bridge.box_state, __ATOMIC_ACQUIRE) != WEB_BOX_ANSWERED) nanosleep(&look_again, NULL);
    __atomic_store_n(&web_bridge.box_state, WEB_BOX_NONE, __ATOMIC_RELEASE);
}

static int web_desktop_color_depth(void) { return 32; }

static int web_get_desktop_resolution(int* width, int* height) {
    *width = gfx_web.w ? gfx_web.w : 640;
    *height = gfx_web.h ? gfx_web.h : 480;
    return 0;
}

static _DRIVER_INFO* web_gfx_drivers(void) { return gfx_drivers; }
static _DRIVER_INFO* web_keyboard_drivers(void) { return keyboard_drivers; }
static _DRIVER_INFO* web_mouse_drivers(void) { return mouse_drivers; }
static _DRIVER_INFO* web_timer_drivers(void) { return timer_drivers; }
static _DRIVER_INFO* web_digi_drivers(void) { return digi_drivers; }

SYSTEM_DRIVER system_web = {
    .id = SYSTEM_WEB,
    .name = empty_string,
    .desc = empty_string,
    .ascii_name = "Browser",
    .init = web_init,
    .exit = web_exit,
    .get_executable_name = _unix_get_executable_name,
    .message = web_message,
    .desktop_color_depth = web_desktop_color_depth,
    .get_desktop_resolution = web_get_desktop_resolution,
    .yield_timeslice = _unix_yield_timeslice,
    .create_mutex = _unix_create_mutex,
    .destroy_mutex = _unix_destroy_mutex,
    .lock_mutex = _unix_lock_mutex,
    .unlock_mutex = _unix_unlock_mutex,
    .gfx_drivers = web_gfx_drivers,
    .digi_drivers = web_digi_drivers,
    .keyboard_drivers = web_keyboard_drivers,
    .mouse_drivers = web_mouse_drivers,
    .timer_drivers = web_timer_drivers,
};
