#include "icon_drawing.h"

#include "course_colours.h"
#include "icon_canvas.h"

namespace ridgewalk {
namespace {

// On the icon's grid of 16 units: four columns of the course, each 4 units
// wide, rising to a hill and falling to the flag's column, above the band.
constexpr double kColumnWidthUnits = 4.0;
constexpr double kColumnTops[] = {11.0, 8.0, 10.0, 12.0};
constexpr double kBandTop = 14.0;

// The walker stands on the hill's top, arms up as it walks in the game.
constexpr double kWalkerX = 6.0;
constexpr double kFeetY = 8.0;
constexpr double kFootSpread = 1.5;
constexpr double kHipsY = 5.6;
constexpr double kNeckY = 3.3;
constexpr double kShouldersY = 4.2;
constexpr double kHandsY = 2.6;
constexpr double kHandSpread = 2.0;
constexpr double kHeadY = 1.9;
constexpr double kHeadRadius = 1.3;

// The flag on the last column.
constexpr double kPoleX = 14.0;
constexpr double kPoleTop = 5.5;
constexpr double kPennantHeight = 3.0;
constexpr double kPennantLength = 2.0;

}  // namespace

void drawIcon(BITMAP* icon) {
    const IconCanvas canvas(icon);
    canvas.fill(skyColour());
    canvas.box(0, kBandTop, kIconGridUnits, kIconGridUnits, bandColour());
    double left = 0;
    for (double top : kColumnTops) {
        canvas.box(left, top, left + kColumnWidthUnits, kIconGridUnits, columnColour());
        left += kColumnWidthUnits;
    }

    canvas.line(kPoleX, kColumnTops[3], kPoleX, kPoleTop, poleColour());
    const double pennant[] = {
        kPoleX, kPoleTop, kPoleX + kPennantLength, kPoleTop + kPennantHeight / 2, kPoleX, kPoleTop + kPennantHeight};
    canvas.polygon(pennant, 3, flagColour());

    const int walker = walkerColour();
    canvas.line(kWalkerX - kFootSpread, kFeetY - 0.5, kWalkerX, kHipsY, walker);
    canvas.line(kWalkerX + kFootSpread, kFeetY - 0.5, kWalkerX, kHipsY, walker);
    canvas.line(kWalkerX, kHipsY, kWalkerX, kNeckY, walker);
    canvas.line(kWalkerX - kHandSpread, kHandsY, kWalkerX, kShouldersY, walker);
    canvas.line(kWalkerX + kHandSpread, kHandsY, kWalkerX, kShouldersY, walker);
    canvas.disc(kWalkerX, kHeadY, kHeadRadius, walker);
}

}  // namespace ridgewalk
