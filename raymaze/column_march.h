#pragma once
// The column march, shared by the drawing and the versions of it built for
// each instruction set. A group of neighbouring columns is marched at once,
// one column per vector lane: the columns of a group sample the same step at
// the same time, so the step's depth, shading factor and the two rows it
// writes are shared, and each row of the group is one contiguous store.

#include <cstdint>

#include "frame.h"

// Allegro's bitmap. Its header stays out of here: this file is also built for
// wider instruction sets, and Allegro's inline functions must not be.
struct BITMAP;

namespace raymaze {

constexpr int kMarchSteps = kFrameHeightPx / 2;  // one per row from the top to the horizon
constexpr int kMaxMarchLanes = 16;

// The rays of one group, in world units (128 per cell).
struct ColumnRays {
    const float* depths;  // kMarchSteps sample depths, nearest first
    float originX;
    float originY;
    float dirX[kMaxMarchLanes];  // world units per unit of depth
    float dirY[kMaxMarchLanes];
};

// Rows of 32-bit pixels and the first column of the group within them.
struct ColumnTarget {
    unsigned char* const* lines;
    int firstX;
};

// Where each column's march stopped: its wall hit, or its last sample.
struct MarchEnds {
    float x[kMaxMarchLanes];
    float y[kMaxMarchLanes];
};

struct ColumnMarcher {
    int lanes;
    void (*march)(const ColumnRays& rays, ColumnTarget target, MarchEnds& ends);
};

extern const ColumnMarcher kPortableMarcher;  // any processor: the compiler's own vectors
#if defined(__x86_64__)
extern const ColumnMarcher kBaselineMarcher;  // SSE2: every x86-64
extern const ColumnMarcher kAvx2Marcher;      // only where the processor has AVX2
#endif
#if defined(__wasm_simd128__)
extern const ColumnMarcher kWasmSimdMarcher;  // the browser: WebAssembly's SIMD
#endif
const ColumnMarcher& fastestMarcher();

// renderView with a chosen version of the march.
void renderViewWith(BITMAP* target, const ColumnMarcher& marcher);

}  // namespace raymaze
