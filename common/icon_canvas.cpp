/*
 * Draws shapes given in grid units onto a square Allegro bitmap. Shapes turn their coordinates
 * into pixels through at(), so two that share a grid edge meet on the same pixel, and outlines and
 * lines take their thickness from strokePx().
 */
#include "icon_canvas.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kPxPerStrokeStep = 16;  // one more pixel of stroke per 16 px of icon

}  // namespace

IconCanvas::IconCanvas(BITMAP* icon) : icon_(icon), sizePx_(icon->w) {}

// Rounds to the nearest pixel: 2.5 units on a 24 px icon is 3.75, so pixel 4.
int IconCanvas::at(double units) const { return static_cast<int>(std::lround(units * sizePx_ / kIconGridUnits)); }

int IconCanvas::strokePx() const { return std::max(1, sizePx_ / kPxPerStrokeStep); }

void IconCanvas::fill(int colour) const { clear_to_color(icon_, colour); }

void IconCanvas::box(double left, double top, double right, double bottom, int colour) const {
    // Allegro fills both corners inclusively, so one is taken off for boxes that meet not to
    // overlap.
    rectfill(icon_, at(left), at(top), at(right) - 1, at(bottom) - 1, colour);
}

void IconCanvas::frame(double left, double top, double right, double bottom, int colour) const {
    for (int i = 0; i < strokePx(); ++i)
        rect(icon_, at(left) + i, at(top) + i, at(right) - 1 - i, at(bottom) - 1 - i, colour);
}

// A stroke of w pixels: the one-pixel line drawn w x w times, about its middle.
void IconCanvas::line(double x1, double y1, double x2, double y2, int colour) const {
    const int width = strokePx();
    // Three pixels wide runs from -1 to 1; two wide runs from 0 to 1, the extra pixel falling
    // right and down.
    const int first = -(width - 1) / 2;
    for (int dx = first; dx < first + width; ++dx)
        for (int dy = first; dy < first + width; ++dy)
            ::line(icon_, at(x1) + dx, at(y1) + dy, at(x2) + dx, at(y2) + dy, colour);
}

void IconCanvas::disc(double centreX, double centreY, double radius, int colour) const {
    circlefill(icon_, at(centreX), at(centreY), std::max(1, at(radius)), colour);
}

void IconCanvas::polygon(const double* xyPairs, int pointCount, int colour) const {
    std::vector<int> points(2 * static_cast<size_t>(pointCount));
    for (size_t i = 0; i < points.size(); ++i) points[i] = at(xyPairs[i]);
    ::polygon(icon_, pointCount, points.data(), colour);
}
