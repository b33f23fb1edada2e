// The walker's rules and the view under random play, folded into one digest
// that a build for another machine must print alike: the same random keys
// and pass lengths as the random-play test, the walker's pose after every
// pass and the view every thousandth. The web test runs it natively and in
// node, where Emscripten's libm stands in for glibc's.
// With --view-microseconds it prints instead how long the start view takes
// to draw, the fastest of many, for scripts/benchmark-web's ratio.

#include <allegro.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "frame.h"
#include "maze_drawing.h"
#include "pass_clock.h"
#include "test_world.h"

namespace {

constexpr int kArrowKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
constexpr std::uint32_t kLongestFrameMs = 250;
constexpr int kMaxSegmentPasses = 50;
constexpr int kPassesPerView = 1000;
constexpr int kDefaultPasses = 200'000;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;
constexpr int kTimedViews = 2000;

void fold(std::uint64_t& digest, const void* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        digest ^= static_cast<const unsigned char*>(bytes)[i];
        digest *= kFnvPrime;
    }
}

// The fastest of many draws of the start view, in microseconds: the least
// the machine's other work added.
double fastestViewMicroseconds(BITMAP* view) {
    double fastest = 1e9;
    for (int i = 0; i < kTimedViews; ++i) {
        const auto start = std::chrono::steady_clock::now();
        raymaze::renderView(view);
        fastest = std::min(fastest,
                           std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace raymaze;
    install_allegro(SYSTEM_NONE, &errno, std::atexit);
    set_color_depth(32);
    BITMAP* view = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    buildWorld();
    placeWalkerAtStart();
    if (argc > 1 && std::strcmp(argv[1], "--view-microseconds") == 0) {
        std::printf("%.1f\n", fastestViewMicroseconds(view));
        destroy_bitmap(view);
        return 0;
    }
    const int passes = argc > 1 ? std::atoi(argv[1]) : kDefaultPasses;

    std::mt19937 player(1);
    std::uint64_t digest = kFnvOffset;
    std::uint32_t clockMs = 0;
    int segmentLeft = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        if (segmentLeft-- <= 0) {
            for (int k : kArrowKeys) key[k] = static_cast<char>(player() % 2);
            segmentLeft = static_cast<int>(player() % kMaxSegmentPasses);
        }
        const std::uint32_t previousMs = clockMs;
        clockMs += player() % (kLongestFrameMs + 1);
        moveWalker(passSeconds(previousMs, clockMs));
        fold(digest, &walkerPos, sizeof walkerPos);
        fold(digest, &walkerAngle, sizeof walkerAngle);
        if (pass % kPassesPerView == 0) {
            renderView(view);
            for (int y = 0; y < view->h; ++y) fold(digest, view->line[y], kFrameWidthPx * sizeof(std::uint32_t));
        }
    }
    std::printf("%016" PRIx64 "\n", digest);
    destroy_bitmap(view);
    return 0;
}
