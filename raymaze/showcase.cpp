#include "showcase.h"
#include "game_descriptor.h"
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
    static const Showcase kShowcase = {kGameName, drawShowcase, 80, 0, 480};
    return kShowcase;
}

}  // namespace raymaze
