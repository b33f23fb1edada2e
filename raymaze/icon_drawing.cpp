#include "icon_drawing.h"

#include "icon_canvas.h"
#include "maze.h"

namespace raymaze {
namespace {

// On the icon's grid of 16 units: a corridor seen from its middle, brick
// walls on both sides running to a brick wall ahead, the floor below and
// the ceiling, which mirrors it, above.
constexpr double kFarLeft = 4.0;  // the wall ahead, a square in the middle
constexpr double kFarRight = 12.0;
constexpr double kFarTop = 4.0;
constexpr double kFarBottom = 12.0;
// The courses' mortar lines on the side walls, where they meet the icon's
// edge; they run towards the wall ahead.
constexpr double kCourseLines[] = {4.0, 8.0, 12.0};
constexpr double kFarCourseLines[] = {6.5, 9.5};
// Each joint on the wall ahead: its x, then the course it closes, top and bottom.
constexpr double kFarJoints[][3] = {{8.0, kFarTop, 6.5}, {6.0, 6.5, 9.5}, {10.0, 6.5, 9.5}, {8.0, 9.5, kFarBottom}};

constexpr int kNearLevel = 62;  // the noise's lightest level, near by
constexpr int kFloorLevel = 24;
// Distance shading: the wall ahead at three quarters of the light.
int shaded(int colour) { return ((colour >> 1) & 0x7f7f7f) + ((colour >> 2) & 0x3f3f3f); }

// Where a line at height y on the icon's edge meets the wall ahead.
double towardsFar(double y) { return kFarTop + (y / kIconGridUnits) * (kFarBottom - kFarTop); }

}  // namespace

void drawIcon(BITMAP* icon) {
    const IconCanvas canvas(icon);
    canvas.fill(floorColour(kFloorLevel));
    const int brick = brickColour(kNearLevel);
    const double leftWall[] = {0, 0, kFarLeft, kFarTop, kFarLeft, kFarBottom, 0, kIconGridUnits};
    const double rightWall[] = {kIconGridUnits, 0,          kFarRight,      kFarTop,
                                kFarRight,      kFarBottom, kIconGridUnits, kIconGridUnits};
    canvas.polygon(leftWall, 4, brick);
    canvas.polygon(rightWall, 4, brick);
    canvas.box(kFarLeft, kFarTop, kFarRight, kFarBottom, shaded(brick));

    for (double y : kCourseLines) {
        canvas.line(0, y, kFarLeft, towardsFar(y), kMortar);
        canvas.line(kIconGridUnits, y, kFarRight, towardsFar(y), kMortar);
    }
    for (double y : kFarCourseLines) canvas.line(kFarLeft, y, kFarRight, y, kMortar);
    for (const auto& joint : kFarJoints) canvas.line(joint[0], joint[1], joint[0], joint[2], kMortar);
}

}  // namespace raymaze
