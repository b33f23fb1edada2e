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
    KEYBOARD_WEB,
    empty_string,
    empty_string,
    "Browser keyboard",
    FALSE, /* autorepeat: the page drops the browser's repeats */
    web_keyboard_init,
    web_keyboard_exit,
    NULL,
    NULL,
    NULL,
    NULL,
    NULL, /* poll, set_leds, set_rate, wait_for_input, stop_waiting_for_input */
    NULL,
    NULL /* scancode_to_ascii, scancode_to_name */
};

static int web_mouse_init(void) { return 3; }
static void web_mouse_exit(void) {}

static void web_mouse_position(int x, int y) {
    _mouse_x = x;
    _mouse_y = y;
}

MOUSE_DRIVER mouse_web = {
    MOUSE_WEB,
    empty_string,
    empty_string,
    "Browser mouse",
    web_mouse_init,
    web_mouse_exit,
    NULL,
    NULL, /* poll, timer_poll */
    web_mouse_position,
    NULL,
    NULL,
    NULL,
    NULL,
    NULL,
    NULL /* set_range, set_speed, get_mickeys, analyse_data, cursors */
};
