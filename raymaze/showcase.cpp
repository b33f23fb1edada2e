#include "showcase.h"
#include "game_descriptor.h"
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
    static const Showcase kShowcase = {kGameName, drawShowcase, drawIcon};
    return kShowcase;
}

}  // namespace raymaze
