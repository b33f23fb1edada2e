#pragma once
// Raymaze's icon, drawn for its size (icon_canvas.h) into a square bitmap.

struct BITMAP;

namespace raymaze {

void drawIcon(BITMAP* icon);

}  // namespace raymaze
