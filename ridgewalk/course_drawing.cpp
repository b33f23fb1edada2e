// Ridgewalk's picture: Course::draw and Course::drawWalker. A world x shows at
// screen x - scrollX; a height h shows on row H - h of a bitmap H rows tall.

#include "course.h"
#include "course_colours.h"

namespace ridgewalk {
namespace {

constexpr int kFlagPoleHeightPx = 64;
constexpr int kPennantHeightPx = 32;  // hangs from the top of the pole
constexpr int kPennantLengthPx = 16;
constexpr int kBubbleRadiusPx = 30;
constexpr int kBubbleCentreBelowTextTopPx = 4;  // centres the 8-px font in the bubble

constexpr int kHeadRadiusPx = 8;
constexpr int kHeadCentreAboveFeetPx = 56;
constexpr int kNeckAboveFeetPx = 48;
constexpr int kHipsAboveFeetPx = 16;
constexpr int kShouldersAboveFeetPx = 32;
constexpr int kHandsAboveFeetPx = 40;
constexpr int kFootSpreadPx = 8;

constexpr const char* kShoutText = "Crikey!";
constexpr int kTransparentTextBackground = -1;

int bubbleColour() { return makecol(255, 64, 0); }
int shoutTextColour() { return makecol(255, 255, 0); }

}  // namespace

int skyColour() { return makecol(128, 196, 255); }
int bandColour() { return makecol(64, 96, 128); }
int columnColour() { return makecol(64, 128, 32); }
int flagColour() { return makecol(255, 0, 0); }
int poleColour() { return makecol(196, 196, 196); }
int walkerColour() { return makecol(255, 196, 32); }

void Course::draw(BITMAP* target) const {
    const int width = target->w;
    const int height = target->h;

    clear_to_color(target, skyColour());
    // The band's top row is the height below which the walk is lost; it shows
    // through the pits and beyond the end of the course.
    rectfill(target, 0, height - kLoseHeightPx, width - 1, height - 1, bandColour());

    // Both x ends are inclusive: each column is 33 px wide and the next one,
    // drawn after it, covers its last pixel column.
    for (int i = scrollX / kColumnWidthPx; i < columnCount && i <= (scrollX + width) / kColumnWidthPx; ++i) {
        int left = kColumnWidthPx * i - scrollX;
        rectfill(target, left, height - columnTopPx(i), left + kColumnWidthPx, height - 1, columnColour());
    }

    // The pole stands on the middle of the last column; it is drawn over the
    // pennant's left edge.
    int poleFoot = height - columnTopPx(columnCount - 1);
    int poleTop = poleFoot - kFlagPoleHeightPx;
    int poleX = kColumnWidthPx * columnCount - kColumnWidthPx / 2 - scrollX;
    triangle(target, poleX, poleTop, poleX, poleTop + kPennantHeightPx, poleX + kPennantLengthPx,
             poleTop + kPennantHeightPx / 2, flagColour());
    vline(target, poleX, poleFoot, poleTop, poleColour());

    drawWalker(target, walkerX - scrollX, height - walkerY);

    // The bubble stays where the jump took off and covers the walker.
    if (speedY > 0) {
        int bubbleX = shoutX - scrollX;
        int textTop = height - shoutY;
        circlefill(target, bubbleX, textTop + kBubbleCentreBelowTextTopPx, kBubbleRadiusPx, bubbleColour());
        textprintf_centre_ex(target, font, bubbleX, textTop, shoutTextColour(), kTransparentTextBackground, "%s",
                             kShoutText);
    }
}

void Course::drawWalker(BITMAP* target, int left, int feet) const {
    const int colour = walkerColour();
    const int centre = left + kWalkerHalfWidthPx;
    const int hips = feet - kHipsAboveFeetPx;
    const int shoulders = feet - kShouldersAboveFeetPx;
    const int hands = feet - kHandsAboveFeetPx;

    circlefill(target, centre, feet - kHeadCentreAboveFeetPx, kHeadRadiusPx, colour);
    vline(target, centre, feet - kNeckAboveFeetPx, hips, colour);
    line(target, centre, hips, centre - kFootSpreadPx, feet, colour);
    line(target, centre, hips, centre + kFootSpreadPx, feet, colour);
    line(target, centre, shoulders, left, hands, colour);
    line(target, centre, shoulders, left + kWalkerWidthPx, hands, colour);
}

}  // namespace ridgewalk
