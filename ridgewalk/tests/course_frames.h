#pragma once
// The frames the real program must show, drawn by the game's own rules and
// drawing: its end-to-end tests hold the Linux program and the web page to
// them.

#include <allegro.h>

#include "bitmap_image.h"
#include "course.h"
#include "course_fixture.h"

namespace ridgewalk {

inline constexpr int kStepsToLand = 15;
inline constexpr int kStepsToRestAtTheStairs = 300;

// The frame the game's own drawing makes after the given steps from the start,
// every one of them with the same keys held.
inline e2e::Image frameAfter(int stepCount, Keys keys) {
    Course course;
    holdKeys(keys);
    for (int i = 0; i < stepCount; ++i) course.update();
    holdKeys(kNoKey);
    return e2e::pictureDrawnBy([&](BITMAP* picture) { course.draw(picture); });
}

}  // namespace ridgewalk
