// The view's cost against a yardstick: a plain fill of the same 640x480
// 32-bit bitmap, measured in the same run.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "column_march.h"
#include "headless_allegro.h"
#include "maze.h"
#include "maze_drawing.h"
#include "walker.h"

namespace raymaze {
namespace {

constexpr int kFillColour = 0x123456;

struct Pose {
    Vec2 position;
    float angle;
};

constexpr Pose kStartPose{{1.5f, 1.5f}, 0.0f};
constexpr Pose kFacingNearWall{{3.55f, 1.5f}, 0.0f};  // 0.45 cells from the wall of cell (4, 1)

class Frame {
public:
    Frame() : bitmap_(create_bitmap(kFrameWidthPx, kFrameHeightPx)) {}
    ~Frame() { destroy_bitmap(bitmap_); }
    BITMAP* get() const { return bitmap_; }

private:
    BITMAP* bitmap_;
};

void fillFrame(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        clear_to_color(frame.get(), kFillColour);
        benchmark::ClobberMemory();
    }
}

#if defined(__x86_64__)
void renderWithBaselineMarch(BITMAP* target) { renderViewWith(target, kBaselineMarcher); }
#endif
void renderWithPortableMarch(BITMAP* target) { renderViewWith(target, kPortableMarcher); }

void renderFrom(benchmark::State& state, Pose pose, void (*render)(BITMAP*)) {
    walkerPos = pose.position;
    walkerAngle = pose.angle;
    Frame frame;
    for (auto _ : state) {
        render(frame.get());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(fillFrame);
BENCHMARK_CAPTURE(renderFrom, startPose, kStartPose, renderView);
BENCHMARK_CAPTURE(renderFrom, facingNearWall, kFacingNearWall, renderView);
#if defined(__x86_64__)
// The SSE2 march that processors without AVX2 get.
BENCHMARK_CAPTURE(renderFrom, startPoseBaselineMarch, kStartPose, renderWithBaselineMarch);
#endif
// The march that processors other than x86-64 get.
BENCHMARK_CAPTURE(renderFrom, startPosePortableMarch, kStartPose, renderWithPortableMarch);

}  // namespace
}  // namespace raymaze

int main(int argc, char** argv) {
    if (!startHeadlessAllegro()) return EXIT_FAILURE;
    raymaze::generateMaze();
    raymaze::generateTextures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
