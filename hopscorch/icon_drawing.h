#pragma once
// Hopscorch's icon, drawn for its size (icon_canvas.h) into a square bitmap.

struct BITMAP;

namespace hopscorch {

void drawIcon(BITMAP* icon);

}  // namespace hopscorch
