// The view's cost against a yardstick: a plain fill of the same 640x480
// 32-bit bitmap, measured in the same run.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>

#include "column_march.h"
#include "maze.h"
#include "maze_drawing.h"
#include "walker.h"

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
    Frame() : bitmap_(create_bitmap(kViewWidthPx, kViewHeightPx)) {}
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

void renderFrom(benchmark::State& state, Pose pose, const ColumnMarcher& marcher) {
    walkerPos = pose.position;
    walkerAngle = pose.angle;
    Frame frame;
    for (auto _ : state) {
        renderViewWith(frame.get(), marcher);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(fillFrame);
BENCHMARK_CAPTURE(renderFrom, startPose, kStartPose, fastestMarcher());
BENCHMARK_CAPTURE(renderFrom, facingNearWall, kFacingNearWall, fastestMarcher());
BENCHMARK_CAPTURE(renderFrom, startPoseBaseline, kStartPose, kBaselineMarcher);

int main(int argc, char** argv) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return EXIT_FAILURE;
    set_color_depth(32);
    generateMaze();
    generateTextures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
