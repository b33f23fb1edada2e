#pragma once
// Quipsnap's icon, drawn for its size (icon_canvas.h) into a square bitmap.

struct BITMAP;

namespace quipsnap {

void drawIcon(BITMAP* icon);

}  // namespace quipsnap
