#pragma once
// What the desktop knows a game's window by, so that docks, task switchers
// and the window manager match it to the game's menu entry and icon:
// - WM_CLASS, the game's name and title (its program's name and its window
//   title), which the menu entry's StartupWMClass names;
// - _NET_WM_ICON, the game's own icon at every installed size, and no
//   Allegro icon anywhere;
// - _NET_WM_PID and WM_CLIENT_MACHINE, for "force quit" and session tools.
// Each platform sets it in its folder (x11/, windows/); only the game
// programs link it.

// A game's identity, as the snapshot tool writes it for each program from
// the game's showcase. The icon is as _NET_WM_ICON holds it: for each size,
// its width, its height, then its pixels row by row as 0xAARRGGBB, the
// pixels of the installed icon of that size.
struct WindowIdentity {
    const char* name;
    const char* title;
    const unsigned long* icon;
    int iconLength;  // in 32-bit values, each in an unsigned long, as Xlib takes them
};

// Each program's own (the build writes it).
const WindowIdentity& gameWindowIdentity();

// Call first in main: names the window's class and drops Allegro's icon
// before the window opens, and sets the rest as soon as it is open. A
// property the X server refuses is left unset, silently: the game plays on.
void identifyGameWindow();
