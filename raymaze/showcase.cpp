#include "showcase.h"
#include "icon_drawing.h"
#include "lcg_random.h"
#include "maze.h"
#include "maze_drawing.h"

namespace raymaze {
namespace {

// The view from the start pose, down the first corridor.
void drawShowcase(BITMAP* frame) {
    lcg::srand(1);
    generateMaze();
    generateTextures();
    renderView(frame);
}

}  // namespace

const Showcase& showcase() {
    static const Showcase kShowcase = {"raymaze", drawShowcase, drawIcon};
    return kShowcase;
}

}  // namespace raymaze
