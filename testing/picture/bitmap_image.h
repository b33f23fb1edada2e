#pragma once
// Bridges between Allegro memory bitmaps and the harness's images, for tests
// that compare a frame drawn headless with the real window.

#include <allegro.h>

#include "frame.h"
#include "picture.h"

namespace e2e {

inline Image imageOf(BITMAP* bitmap) {
    Image image{bitmap->w, bitmap->h, {}};
    image.pixels.reserve(static_cast<size_t>(bitmap->w) * bitmap->h);
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x)
            image.pixels.push_back(static_cast<std::uint32_t>(getpixel(bitmap, x, y)) & 0xffffffu);
    return image;
}

// A game frame that draw(bitmap) makes on a black 640x480 bitmap of its own.
template <typename Draw>
Image pictureDrawnBy(Draw draw) {
    BITMAP* bitmap = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    clear_bitmap(bitmap);
    draw(bitmap);
    Image image = imageOf(bitmap);
    destroy_bitmap(bitmap);
    return image;
}

}  // namespace e2e
