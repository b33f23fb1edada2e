/* Allegro's keyboard and mouse in the browser: the page's events, which the
 * system driver hands over from its queue on Allegro's background thread. */
#include "allegro.h"
#include "allegro/internal/aintern.h"

#include "web_bridge.h"
#include "web_drivers.h"

void web_keyboard_event(int scancode, int ascii, int pressed) {
    if (!keyboard_driver || scancode <= 0 || scancode >= KEY_MAX) return;
    if (pressed)
        _handle_key_press(ascii, scancode);
    else
        _handle_key_release(scancode);
}

void web_mouse_event(int kind, int a, int b) {
    if (!mouse_driver) return;
    if (kind == WEB_MOUSE_MOVE) {
        _mouse_x = a;
        _mouse_y = b;
    } else if (kind == WEB_MOUSE_BUTTONS) {
        _mouse_b = a;
    }
    _handle_mouse_input();
}

static int web_keyboard_init(void) { return 0; }
static void web_keyboard_exit(void) {}

KEYBOARD_DRIVER keyboard_web = {
    .id = KEYBOARD_WEB,
    .name = empty_string,
    .desc = empty_string,
    .ascii_name = "Browser keyboard",
    .autorepeat = FALSE,  // the page drops the browser's repeats
    .init = web_keyboard_init,
    .exit = web_keyboard_exit,
};

static int web_mouse_init(void) { return 3; }
static void web_mouse_exit(void) {}

static void web_mouse_position(int x, int y) {
    _mouse_x = x;
    _mouse_y = y;
}

MOUSE_DRIVER mouse_web = {
    .id = MOUSE_WEB,
    .name = empty_string,
    .desc = empty_string,
    .ascii_name = "Browser mouse",
    .init = web_mouse_init,
    .exit = web_mouse_exit,
    .position = web_mouse_position,
};
