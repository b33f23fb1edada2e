#include "maze_drawing.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "column_march.h"
#include "walker.h"

namespace raymaze {

Vec2 viewDir;
Vec2 rayDir;
Vec2 rayPoint;

namespace {

constexpr int kCentreColumn = kFrameWidthPx / 2;
constexpr double kHalfViewWidth = 0.7;  // the view is 1.4 units wide at one unit of depth
constexpr double kRightAngleDegrees = 90.0;
constexpr float kWorldUnitsPerCell = 128.0f;
// 240 x 0.333, not 240 / 3: the depth scale is 79.92, not 80.
constexpr double kDepthPerRowAtUnitDepth = 0.333;
constexpr std::uint32_t kRedBlueMask = 0xFF00FF;
constexpr std::uint32_t kGreenMask = 0x00FF00;
constexpr int kShadeShift = 8;

// The depth of step i in cells: the floor point that row 479 - i shows.
std::array<float, kMarchSteps> makeSampleDepths() {
    const float depthScale = static_cast<float>(kMarchSteps * kDepthPerRowAtUnitDepth);
    std::array<float, kMarchSteps> depths{};
    for (int i = 0; i < kMarchSteps; ++i) depths[i] = depthScale / (kMarchSteps - i);
    return depths;
}

const std::array<float, kMarchSteps> kSampleDepths = makeSampleDepths();

// The side vector is perpendicular to viewDir, so the sample depths are
// depths along the view whatever the column.
Vec2 sideDirection() { return directionFromAngle(static_cast<float>(walkerAngle + kRightAngleDegrees)); }

// Column x's ray in world units per unit of depth.
Vec2 columnRay(Vec2 side, int x) {
    float offset = static_cast<float>((x - kCentreColumn) / static_cast<double>(kCentreColumn) * kHalfViewWidth);
    return (viewDir + side * offset) * kWorldUnitsPerCell;
}

// Marches the group of columns starting at firstX into the given rows and
// keeps the ray and march end of lane keptLane as the working vectors.
void marchGroup(const ColumnMarcher& marcher, Vec2 side, int firstX, ColumnTarget target, int keptLane) {
    ColumnRays rays{};
    rays.depths = kSampleDepths.data();
    Vec2 origin = walkerPos * kWorldUnitsPerCell;
    rays.originX = origin.x;
    rays.originY = origin.y;
    // The rays hold kMaxMarchLanes columns, however many a marcher says it marches.
    const int lanes = std::clamp(marcher.lanes, 1, kMaxMarchLanes);
    const int kept = std::clamp(keptLane, 0, lanes - 1);
    for (int lane = 0; lane < lanes; ++lane) {
        Vec2 ray = columnRay(side, firstX + lane);
        rays.dirX[lane] = ray.x;
        rays.dirY[lane] = ray.y;
    }
    MarchEnds ends{};
    marcher.march(rays, target, ends);
    rayDir = Vec2(rays.dirX[kept], rays.dirY[kept]);
    rayPoint = Vec2(ends.x[kept], ends.y[kept]);
}

}  // namespace

const ColumnMarcher& fastestMarcher() {
#if defined(__x86_64__)
    static const ColumnMarcher* const chosen = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? &kAvx2Marcher : &kBaselineMarcher;
    }();
    return *chosen;
#elif defined(__wasm_simd128__)
    return kWasmSimdMarcher;
#else
    return kPortableMarcher;
#endif
}

void renderViewWith(BITMAP* target, const ColumnMarcher& marcher) {
    viewDir = directionFromAngle(walkerAngle);
    const Vec2 side = sideDirection();
    for (int x = 0; x < kFrameWidthPx; x += marcher.lanes)
        marchGroup(marcher, side, x, {target->line, x}, marcher.lanes - 1);
}

void renderView(BITMAP* target) { renderViewWith(target, fastestMarcher()); }

// The group that starts at x is marched into a strip of its own, and only its
// first column is copied out.
void renderColumn(BITMAP* target, int x) {
    const ColumnMarcher& marcher = fastestMarcher();
    alignas(32) std::uint32_t strip[kFrameHeightPx][kMaxMarchLanes];
    unsigned char* lines[kFrameHeightPx];
    for (int row = 0; row < kFrameHeightPx; ++row) lines[row] = reinterpret_cast<unsigned char*>(strip[row]);
    marchGroup(marcher, sideDirection(), x, {lines, 0}, 0);
    for (int row = 0; row < kFrameHeightPx; ++row) _putpixel32(target, x, row, static_cast<int>(strip[row][0]));
}

// Red and blue are scaled by one multiplication: their products cannot reach
// each other's bits, and the masks drop what falls below each channel.
int shadeColor(int colour, int factor) {
    std::uint32_t c = static_cast<std::uint32_t>(colour);
    std::uint32_t f = static_cast<std::uint32_t>(factor);
    std::uint32_t redBlue = ((c & kRedBlueMask) * f >> kShadeShift) & kRedBlueMask;
    std::uint32_t green = ((c & kGreenMask) * f >> kShadeShift) & kGreenMask;
    return static_cast<int>(redBlue | green);
}

}  // namespace raymaze
