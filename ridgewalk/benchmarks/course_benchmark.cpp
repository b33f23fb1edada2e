// How long a frame and a logic step take: the loop must keep up with 30 steps
// a second and draws as many frames as it can besides.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "course.h"
#include "frame.h"
#include "headless_allegro.h"

namespace ridgewalk {
namespace {

// A frame with the view at the given scroll; only the columns in view are drawn.
void drawFrame(benchmark::State& state) {
    BITMAP* frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    Course course;
    course.scrollX = static_cast<int>(state.range(0));
    course.walkerX = course.scrollX + kFrameWidthPx / 2;
    course.speedY = 1;  // with the shout bubble
    for (auto _ : state) course.draw(frame);
    destroy_bitmap(frame);
}
BENCHMARK(drawFrame)->Arg(0)->Arg(1500);

// Steps of a walker hopping on the spot, Space held.
void updateStep(benchmark::State& state) {
    Course course;
    course.walkerX = 300;
    course.walkerY = course.groundHeight();
    key[KEY_SPACE] = 1;
    for (auto _ : state) benchmark::DoNotOptimize(course.update());
    key[KEY_SPACE] = 0;
}
BENCHMARK(updateStep);

}  // namespace
}  // namespace ridgewalk

int main(int argc, char** argv) {
    if (!startHeadlessAllegro()) return EXIT_FAILURE;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
