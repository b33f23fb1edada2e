#include "showcase.h"
#include "course.h"
#include "game_descriptor.h"
#include "icon_drawing.h"

namespace ridgewalk {

namespace {

void step(Course& course, bool right, bool space, int count) {
    key[KEY_RIGHT] = right;
    key[KEY_SPACE] = space;
    for (int i = 0; i < count; ++i) course.update();
    key[KEY_RIGHT] = 0;
    key[KEY_SPACE] = 0;
}

// The walker rising in a jump up the first stairs, shouting.
void drawShowcase(BITMAP* frame) {
    Course course;
    step(course, false, false, 15);  // the fall onto the wall
    step(course, true, false, 220);  // walk right until the stairs stop the walker
    step(course, true, true, 4);     // jump
    course.draw(frame);
}

}  // namespace

const Showcase& showcase() {
    static const Showcase kShowcase = {kGameName, drawShowcase, drawIcon};
    return kShowcase;
}

}  // namespace ridgewalk
