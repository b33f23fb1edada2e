#pragma once
// The view from the start pose, drawn by the game's own drawing: the first
// frame the real program must show, on Linux and in the browser.

#include "bitmap_image.h"
#include "maze_drawing.h"
#include "test_world.h"

namespace raymaze {

inline e2e::Image startView() {
    buildWorld();
    placeWalkerAtStart();
    return e2e::pictureDrawnBy(renderView);
}

}  // namespace raymaze
