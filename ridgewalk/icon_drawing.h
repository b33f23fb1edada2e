#pragma once
// Ridgewalk's icon, drawn for its size (icon_canvas.h) into a square bitmap.

struct BITMAP;

namespace ridgewalk {

void drawIcon(BITMAP* icon);

}  // namespace ridgewalk
