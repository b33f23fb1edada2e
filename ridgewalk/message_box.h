#pragma once
// The seam through which a logic step tells the player how the walk ended.
// The game shows Allegro's message box, out of fullscreen, which returns once
// the player has dismissed it; tests put a recorder of the text in its place.

#include <functional>

namespace ridgewalk {

using ShowMessage = std::function<void(const char* text)>;

// Allegro's message box.
void showMessageBox(const char* text);

}  // namespace ridgewalk
