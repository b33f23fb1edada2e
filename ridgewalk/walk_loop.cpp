/*
 * Turns pending ticks into course steps, then draws one frame.
 */
#include "walk_loop.h"

namespace ridgewalk {

bool runLoopPass(Course& course, BITMAP* backBuffer, const ShowFrame& show) {
    bool walkGoesOn = true;
    while (walkGoesOn && pendingTicks > 0) {
        // Subtracting one atomically keeps ticks that the tick source's thread adds meanwhile.
        pendingTicks.fetch_sub(1);
        walkGoesOn = course.update();
    }
    course.draw(backBuffer);
    show(backBuffer);
    return walkGoesOn;
}

}  // namespace ridgewalk
