// The presentation step against today's plain 640x480 copy, in one run: at
// scale 1 it is that copy; at scale 2 it writes four times the bytes and
// must cost at most six times as much. Scale 9, an 8K monitor's fullscreen,
// widens its rows with a run-time count, beside scale 8's unrolled one.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include "frame.h"
#include "frame_copy.h"
#include "headless_allegro.h"

namespace {

struct Bitmaps {
    Bitmaps(int scale) {
        startHeadlessAllegro();
        frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        target = create_bitmap(kFrameWidthPx * scale, kFrameHeightPx * scale);
        for (int y = 0; y < kFrameHeightPx; ++y)
            for (int x = 0; x < kFrameWidthPx; ++x) putpixel(frame, x, y, makecol(x, y, x ^ y));
    }
    ~Bitmaps() {
        destroy_bitmap(frame);
        destroy_bitmap(target);
    }
    BITMAP* frame;
    BITMAP* target;
};

void todaysCopy(benchmark::State& state) {
    Bitmaps bitmaps(1);
    for (auto _ : state) {
        blit(bitmaps.frame, bitmaps.target, 0, 0, 0, 0, kFrameWidthPx, kFrameHeightPx);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(todaysCopy);

void presentationStep(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Bitmaps bitmaps(scale);
    for (auto _ : state) {
        copyFrame(bitmaps.frame, bitmaps.target, windowLayout(scale), OneToOneCopy::Blit);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(presentationStep)->Arg(1)->Arg(2)->Arg(3)->Arg(8)->Arg(9);

}  // namespace

BENCHMARK_MAIN();
