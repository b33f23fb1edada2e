#include "frame_copy.h"

#include <allegro.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "frame.h"
#include "scale_choice.h"

namespace {

// With the scale known at compile time the widening loop is unrolled and
// vectorised: several times faster than with a run-time count.
template <int kScale>
void widenRow(const std::uint32_t* source, std::uint32_t* out, int widthPx) {
    for (int x = 0; x < widthPx; ++x)
        for (int copy = 0; copy < kScale; ++copy) out[x * kScale + copy] = source[x];
}

// Above the window's scales, only a fullscreen on a monitor of 8K or more:
// the row's widening is a ninth or less of what the copy writes there, so a
// run-time count costs little.
void widenRowAnyScale(int scale, const std::uint32_t* source, std::uint32_t* out, int widthPx) {
    for (int x = 0; x < widthPx; ++x) std::fill_n(out + static_cast<std::ptrdiff_t>(x) * scale, scale, source[x]);
}

template <int... kScales>
void widenRowAt(int scale, const std::uint32_t* source, std::uint32_t* out, int widthPx,
                std::integer_sequence<int, kScales...>) {
    if (scale > static_cast<int>(sizeof...(kScales))) {
        widenRowAnyScale(scale, source, out, widthPx);
        return;
    }
    ((scale == kScales + 1 ? widenRow<kScales + 1>(source, out, widthPx) : void()), ...);
}

}  // namespace

void enlargeFrame(BITMAP* frame, BITMAP* target, const ScreenLayout& layout) {
    const int scale = layout.scale;
    const size_t rowBytes = static_cast<size_t>(frame->w) * scale * sizeof(std::uint32_t);
    // One enlarged row, then copied whole to each of its scale lines.
    static std::vector<std::uint32_t> row;
    row.resize(static_cast<size_t>(frame->w) * scale);

    acquire_bitmap(target);
    for (int y = 0; y < frame->h; ++y) {
        widenRowAt(scale, reinterpret_cast<const std::uint32_t*>(frame->line[y]), row.data(), frame->w,
                   std::make_integer_sequence<int, kMaxScale>{});
        for (int copy = 0; copy < scale; ++copy) {
            const int targetY = layout.topPx + y * scale + copy;
            // Allegro hands the line over as an address in an integer.
            auto* line = reinterpret_cast<std::uint32_t*>(  // NOLINT(performance-no-int-to-ptr)
                bmp_write_line(target, targetY));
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
        case OneToOneCopy::Blit: blit(frame, target, 0, 0, 0, 0, kFrameWidthPx, kFrameHeightPx); break;
        case OneToOneCopy::StretchBlit:
            stretch_blit(frame, target, 0, 0, kFrameWidthPx, kFrameHeightPx, 0, 0, target->w, target->h);
            break;
        case OneToOneCopy::Sprite: draw_sprite(target, frame, 0, 0); break;
    }
}
