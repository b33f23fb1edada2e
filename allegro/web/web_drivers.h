/* Allegro's drivers for the browser, by the ids Allegro's lists know them by. */
#ifndef WEB_DRIVERS_H
#define WEB_DRIVERS_H

#include "allegro.h"

#define SYSTEM_WEB AL_ID('W', 'E', 'B', ' ')
#define GFX_WEB AL_ID('W', 'E', 'B', 'G')
#define KEYBOARD_WEB AL_ID('W', 'E', 'B', 'K')
#define MOUSE_WEB AL_ID('W', 'E', 'B', 'M')
#define DIGI_WEB AL_ID('W', 'E', 'B', 'A')

extern GFX_DRIVER gfx_web;
extern KEYBOARD_DRIVER keyboard_web;
extern MOUSE_DRIVER mouse_web;
extern DIGI_DRIVER digi_web;

#endif
