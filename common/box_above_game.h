#pragma once
// Allegro's message box, seen above the game on every desktop; each platform
// shows it in its folder (x11/, windows/). On X11 a tiling desktop (i3, sway)
// tiles the box, a plain top-level window with no dialog hint, and floats the
// game's fixed-size window above every tiled one, so the box would lie under
// the game: there the game's window steps aside (is withdrawn) while the box
// is up, and comes back once it is answered. Only the programs link it.

// Shows the box and returns once the player has answered it, as
// allegro_message does. Before Allegro's system driver is up, when no box
// can be shown, the text goes to stderr in the program's voice instead.
void showBoxAboveGame(const char* text);
