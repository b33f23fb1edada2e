#include "walk_loop.h"

namespace ridgewalk {

bool runLoopPass(Course& course, BITMAP* backBuffer, BITMAP* shownOn) {
    bool walkGoesOn = true;
    while (walkGoesOn && pendingTicks > 0) {
        pendingTicks.fetch_sub(1);
        walkGoesOn = course.update();
    }
    course.draw(backBuffer);
    blit(backBuffer, shownOn, 0, 0, 0, 0, backBuffer->w, backBuffer->h);
    return walkGoesOn;
}

}  // namespace ridgewalk
