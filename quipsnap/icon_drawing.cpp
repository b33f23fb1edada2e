#include "icon_drawing.h"

#include "card_board_drawing.h"
#include "icon_canvas.h"

namespace quipsnap {
namespace {

// On the icon's grid of 16 units: two face-down cards side by side on the
// board, the second a little higher, as a pair is turned.
constexpr int kBoardPulseLevel = 96;  // the board's green on its way up
constexpr double kCardWidth = 6.5;
constexpr double kCardHeight = 10.0;
constexpr double kFirstCardLeft = 1.0;
constexpr double kFirstCardTop = 4.5;
constexpr double kSecondCardLeft = 8.5;
constexpr double kSecondCardTop = 1.5;

void drawCard(const IconCanvas& canvas, double left, double top) {
    const double right = left + kCardWidth;
    const double bottom = top + kCardHeight;
    canvas.box(left, top, right, bottom, cardBackColour());
    canvas.frame(left, top, right, bottom, outerBorderColour());
    // The inner border, one stroke inside the outer one.
    const double stroke = canvas.strokePx() * kIconGridUnits / canvas.at(kIconGridUnits);
    canvas.frame(left + stroke, top + stroke, right - stroke, bottom - stroke, innerBorderColour());
}

}  // namespace

void drawIcon(BITMAP* icon) {
    const IconCanvas canvas(icon);
    canvas.fill(backgroundColour(kBoardPulseLevel));
    drawCard(canvas, kFirstCardLeft, kFirstCardTop);
    drawCard(canvas, kSecondCardLeft, kSecondCardTop);
}

}  // namespace quipsnap
