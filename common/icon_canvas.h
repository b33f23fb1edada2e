#pragma once
// An icon drawn for its size: the game places its shapes on a grid of
// kIconGridUnits across, whatever the icon's size in pixels, and the canvas
// rounds them to that size's pixels, with strokes that thicken with it (one
// pixel at 16 px, three at 48 px). Each size is drawn, not shrunk.

struct BITMAP;

constexpr double kIconGridUnits = 16.0;

class IconCanvas {
public:
    // A square bitmap; its width is the icon's size.
    explicit IconCanvas(BITMAP* icon);

    // Pixels: the grid position's, and a stroke's width.
    int at(double units) const;
    int strokePx() const;

    void fill(int colour) const;
    // Right and bottom are where the box ends, as on the grid.
    void box(double left, double top, double right, double bottom, int colour) const;
    // The box's edge, one stroke wide, inside it.
    void frame(double left, double top, double right, double bottom, int colour) const;
    void line(double x1, double y1, double x2, double y2, int colour) const;  // one stroke wide
    void disc(double centreX, double centreY, double radius, int colour) const;
    void polygon(const double* xyPairs, int pointCount, int colour) const;

private:
    BITMAP* icon_;
    int sizePx_;
};
