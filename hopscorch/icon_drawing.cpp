#include "icon_drawing.h"

#include "icon_canvas.h"
#include "jumper_drawing.h"

namespace hopscorch {
namespace {

// On the icon's grid of 16 units: the block standing on the bottom edge and
// the ball at the top of its jump over it, as large as the square allows.
constexpr double kBlockLeft = 5.0;
constexpr double kBlockRight = 11.0;
constexpr double kBlockTop = 10.5;
constexpr double kBallX = 8.0;
constexpr double kBallY = 4.0;
constexpr double kBallRadius = 3.4;

}  // namespace

void drawIcon(BITMAP* icon) {
    const IconCanvas canvas(icon);
    canvas.fill(backgroundColour());
    canvas.box(kBlockLeft, kBlockTop, kBlockRight, kIconGridUnits, blockColour());
    canvas.disc(kBallX, kBallY, kBallRadius, ballColour());
}

}  // namespace hopscorch
