#pragma once
// Where a colour lies on a bitmap: the smallest box around every pixel of it.
// Text checks use it to see where a line of 8x8 text was put.

#include <allegro.h>

#include <algorithm>
#include <ostream>

struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left when empty

    bool empty() const { return right < left; }
    bool operator==(const InkBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const InkBox& box) {
    if (box.empty()) return out << "(no ink)";
    return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom << ")";
}

// Looks only inside the rows from top to bottom (inclusive).
inline InkBox inkBox(BITMAP* bitmap, int colour, int top = 0, int bottom = -1) {
    if (bottom < 0) bottom = bitmap->h - 1;
    InkBox box{bitmap->w, bitmap->h, -1, -1};
    bool found = false;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < bitmap->w; ++x)
            if (getpixel(bitmap, x, y) == colour) {
                found = true;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return found ? box : InkBox{};
}
