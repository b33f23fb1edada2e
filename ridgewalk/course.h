#pragma once
// Ridgewalk's course and walker: a row of columns of fixed heights and one
// stick figure that falls, stands, walks and jumps on them, one logic step at
// a time. All figures are whole pixels; heights count upwards from the bottom
// edge of the view, world x rightwards from the left end of the course.

#include <allegro.h>

#include "frame.h"
#include "message_box.h"

namespace ridgewalk {

// One decimal digit per column: its height in units of kColumnWidthPx.
extern const char* const courseLayout;

constexpr int kColumnWidthPx = 32;
// Downward speed gained by a walker in the air, each logic step.
constexpr int kGravityPxPerStep = 2;
constexpr int kWalkerWidthPx = 32;
constexpr int kWalkerHalfWidthPx = kWalkerWidthPx / 2;  // the centre line decides the column
constexpr int kWalkerHeightPx = 64;
constexpr int kLoseHeightPx = 64;  // a walker whose feet sink below this has lost

class Course {
public:
    Course();
    ~Course();
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

    // Height in px of the top of the column under the walker's centre line.
    int groundHeight() const;

    // One logic step: gravity, vertical move, landing, lose, win, jump, Left,
    // Right, damping, horizontal move, scroll, in that order. Reads Space,
    // Left and Right from key[]. Returns false once the walk is lost or won,
    // after the "Lose!" or "Win!" box has been shown through showMessage and
    // dismissed.
    bool update();

    // The whole frame: sky, band, the columns in view, flag, walker and, while
    // the walker rises, the shout bubble. Changes no state.
    void draw(BITMAP* target) const;
    // The stick figure, its 32-px box's left edge at screen x `left` and its
    // feet on row `feet`.
    void drawWalker(BITMAP* target, int left, int feet) const;

    int* columnHeights;  // in units of kColumnWidthPx, one per layout digit
    int columnCount;
    int scrollX = 0;    // world x at the view's left edge, never negative
    int walkerX = 64;   // left edge of the walker's box; centre over column 2
    int walkerY = 288;  // height of the feet: level with the top of the wall
    int speedX = 0;     // px per step, -3 to 3
    int speedY = 0;     // px per step, upwards; the shout shows while above 0
    int shoutX = 0;     // world x of the shout bubble's centre, set by a jump
    int shoutY = 0;     // height of the top of the shout text, set by a jump
    ShowMessage showMessage = showMessageBox;

private:
    // The column under a centre line at world x, or -1 beyond either end.
    int columnAt(int centreX) const;
    int columnTopPx(int column) const { return kColumnWidthPx * columnHeights[column]; }
    bool standing() const { return walkerY == groundHeight(); }
};

}  // namespace ridgewalk
