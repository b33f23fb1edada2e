#include "frame_copy.h"

#include <allegro.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "frame.h"

void enlargeFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout) {
    const int scale = layout.scale;
    const size_t rowPixels = static_cast<size_t>(frame->w) * scale;
    const size_t rowBytes = rowPixels * sizeof(std::uint32_t);
    // One enlarged row, then copied whole to each of its scale lines.
    static std::vector<std::uint32_t> row;
    row.resize(rowPixels);

    acquire_bitmap(target);
    for (int y = 0; y < frame->h; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(frame->line[y]);
        std::uint32_t* out = row.data();
        for (int x = 0; x < frame->w; ++x)
            for (int copy = 0; copy < scale; ++copy) *out++ = source[x];
        for (int copy = 0; copy < scale; ++copy) {
            const int targetY = layout.topPx + y * scale + copy;
            auto* line = reinterpret_cast<std::uint32_t*>(bmp_write_line(target, targetY));
            std::memcpy(line + layout.leftPx, row.data(), rowBytes);
        }
    }
    bmp_unwrite_line(target);
    release_bitmap(target);
}

void copyFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout, OneToOneCopy oneToOneCopy) {
    if (layout.scale != 1 || layout.leftPx != 0 || layout.topPx != 0) {
        enlargeFrame(frame, target, layout);
        return;
    }
    switch (oneToOneCopy) {
    case OneToOneCopy::Blit:
        blit(frame, target, 0, 0, 0, 0, kFrameWidthPx, kFrameHeightPx);
        break;
    case OneToOneCopy::StretchBlit:
        stretch_blit(frame, target, 0, 0, kFrameWidthPx, kFrameHeightPx, 0, 0, target->w, target->h);
        break;
    case OneToOneCopy::Sprite:
        draw_sprite(target, frame, 0, 0);
        break;
    }
}
