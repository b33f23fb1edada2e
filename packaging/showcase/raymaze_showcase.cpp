#include "lcg_random.h"
#include "maze.h"
#include "maze_drawing.h"
#include "showcase.h"

// The view from the start pose, down the first corridor.
static void drawShowcase(BITMAP* frame) {
    lcg::srand(1);
    generateMaze();
    generateTextures();
    renderView(frame);
}

const Showcase kShowcase = {"raymaze", drawShowcase, 80, 0, 480};
