#pragma once
// Allegro without a window: no system driver, 32-bit memory bitmaps, and
// colours packed 0x00RRGGBB as the games' X11 window packs them. For tests and
// for tools that draw the games' frames off screen.

// Returns false when Allegro would not start.
bool startHeadlessAllegro();
