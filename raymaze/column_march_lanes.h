#pragma once
// The column march of one group of neighbouring columns, written once over
// the small set of lane operations (Lanes) that each instruction set's file
// supplies. Included only by those files; everything here has internal
// linkage, so code built for a wider instruction set never stands in for the
// baseline's at link time.
//
// The march follows the single-column rules exactly, lane by lane:
// - a sample is origin + dir x depth with the product rounded before the sum,
//   just as the vector arithmetic rounds each operation;
// - both floors (a rounding instruction, or truncation less one where it
//   rounded a negative value up) give the scalar floor's integer for every
//   coordinate in the 32-bit range, beyond which the scalar conversion itself
//   has no defined value;
// - the masks and shifts are the scalar ones on two's-complement lanes;
// - shading multiplies each 8-bit channel by the factor in a 16-bit lane and
//   keeps the high byte, which is the byte the scalar masks keep (texels have
//   a zero top byte, which stays zero).

#include <cstdint>

#include "column_march.h"
#include "maze.h"

namespace raymaze {
namespace {

constexpr int kWorldMask = 0x1FFF;          // 8192 world units wrap to the other side
constexpr int kWorldUnitsPerCellShift = 7;  // 128 world units per cell
constexpr int kTexelMask = kTextureSizeTexels - 1;
constexpr int kTexelRowShift = 6;                                        // texel (u, v) is at u * 64 + v
constexpr int kCellRowShift = 6;                                         // cell (x, y) is at x * 64 + y
constexpr int kChannelBits = 8;                                          // a channel times a factor keeps its high byte
constexpr int kNearestFactor = 255;                                      // shading factor of step 0
constexpr int kSliceFixedShift = 16;                                     // texel rows advance in 16.16 fixed point
constexpr int kSliceTexelSpan = kTextureSizeTexels << kSliceFixedShift;  // 2^22

std::uint32_t* rowOf(ColumnTarget target, int row) {
    return reinterpret_cast<std::uint32_t*>(target.lines[row]) + target.firstX;
}

// The wall slice of each lane: shading is the same for the whole slice, so the
// 64 texels of the lane's texture column are shaded once, here, instead of
// once per row.
template <class Lanes>
void drawWallSlices(typename Lanes::Ints hitStep, typename Lanes::Floats endX, typename Lanes::Floats endY,
                    ColumnTarget target) {
    using Ints = typename Lanes::Ints;
    constexpr int kLanes = Lanes::kCount;

    // u follows x + y of the hit sample, summed as a float before the floor.
    const Ints u = Lanes::bitAnd(Lanes::floorToInt(Lanes::add(endX, endY)), Lanes::broadcast(kTexelMask));
    alignas(32) int hitSteps[kLanes];
    alignas(32) int columns[kLanes];
    alignas(32) int vSteps[kLanes];
    alignas(32) int slices[kLanes * kTextureSizeTexels];
    Lanes::store(hitSteps, hitStep);
    Lanes::store(columns, u);

    int firstWallRow = kMarchSteps;
    for (int lane = 0; lane < kLanes; ++lane) {
        int* slice = slices + lane * kTextureSizeTexels;
        const int top = hitSteps[lane];
        if (top == kMarchSteps) {  // no wall: the slice table is never shown, but is read
            vSteps[lane] = 0;
            for (int v = 0; v < kTextureSizeTexels; ++v) slice[v] = 0;
            continue;
        }
        // On positive values integer division truncates as the double quotient would.
        const int sliceRows = kFrameHeightPx - 2 * top;
        vSteps[lane] = kSliceTexelSpan / sliceRows;
        const int* texels = wallTexture + columns[lane] * kTextureSizeTexels;
        for (int v = 0; v < kTextureSizeTexels; v += kLanes)
            Lanes::store(slice + v, Lanes::shade(Lanes::load(texels + v), kNearestFactor - top));
        if (top < firstWallRow) firstWallRow = top;
    }

    const Ints top = hitStep;
    const Ints bottom = Lanes::sub(Lanes::broadcast(kFrameHeightPx - 1), hitStep);
    const Ints vStep = Lanes::load(vSteps);
    const Ints sliceBase = Lanes::laneIndexTimes(kTextureSizeTexels);
    Ints acc = Lanes::broadcast(0);
    for (int row = firstWallRow; row <= kFrameHeightPx - 1 - firstWallRow; ++row) {
        const Ints r = Lanes::broadcast(row);
        const Ints outside = Lanes::bitOr(Lanes::greater(top, r), Lanes::greater(r, bottom));
        // acc stops growing below a lane's slice, where it can reach 64 << 16;
        // the mask keeps that lane's (unshown) read inside its own table and
        // changes nothing inside the slice, where acc >> 16 never passes 63.
        const Ints texelRow = Lanes::bitAnd(Lanes::shiftRight(acc, kSliceFixedShift), Lanes::broadcast(kTexelMask));
        const Ints wall = Lanes::gather(slices, Lanes::add(sliceBase, texelRow));
        std::uint32_t* pixels = rowOf(target, row);
        Lanes::store(pixels, Lanes::select(outside, Lanes::load(pixels), wall));
        acc = Lanes::add(acc, Lanes::bitAndNot(outside, vStep));
    }
}

// Marches every lane until it meets a wall or passes the last step. Lanes that
// have stopped go on sampling with the others; what they write then lies
// inside their own wall slice, which is drawn over it afterwards.
template <class Lanes>
void marchColumnGroup(const ColumnRays& rays, ColumnTarget target, MarchEnds& ends) {
    using Floats = typename Lanes::Floats;
    using Ints = typename Lanes::Ints;

    const Floats originX = Lanes::broadcastFloat(rays.originX);
    const Floats originY = Lanes::broadcastFloat(rays.originY);
    const Floats dirX = Lanes::loadFloats(rays.dirX);
    const Floats dirY = Lanes::loadFloats(rays.dirY);
    const Ints worldMask = Lanes::broadcast(kWorldMask);
    const Ints texelMask = Lanes::broadcast(kTexelMask);
    const Ints zero = Lanes::broadcast(0);

    Ints stopped = zero;  // all ones in the lanes whose march has ended
    Ints hitStep = Lanes::broadcast(kMarchSteps);
    Floats endX = originX;
    Floats endY = originY;
    for (int i = 0; i < kMarchSteps && !Lanes::allSet(stopped); ++i) {
        const Floats depth = Lanes::broadcastFloat(rays.depths[i]);
        const Floats x = Lanes::add(originX, Lanes::mul(dirX, depth));
        const Floats y = Lanes::add(originY, Lanes::mul(dirY, depth));
        endX = Lanes::selectFloats(stopped, endX, x);
        endY = Lanes::selectFloats(stopped, endY, y);

        const Ints wx = Lanes::bitAnd(Lanes::floorToInt(x), worldMask);
        const Ints wy = Lanes::bitAnd(Lanes::floorToInt(y), worldMask);
        const Ints cellX = Lanes::shiftRight(wx, kWorldUnitsPerCellShift);
        const Ints cellY = Lanes::shiftRight(wy, kWorldUnitsPerCellShift);
        const Ints cellIndex = Lanes::bitOr(Lanes::shiftLeft(cellX, kCellRowShift), cellY);
        const Ints free = Lanes::equal(Lanes::gather(mazeGrid, cellIndex), zero);
        const Ints hitNow = Lanes::bitAndNot(Lanes::bitOr(stopped, free), Lanes::allOnes());
        hitStep = Lanes::select(hitNow, Lanes::broadcast(i), hitStep);
        stopped = Lanes::bitOr(stopped, hitNow);

        const Ints texelIndex =
            Lanes::bitOr(Lanes::shiftLeft(Lanes::bitAnd(wx, texelMask), kTexelRowShift), Lanes::bitAnd(wy, texelMask));
        const Ints colour = Lanes::shade(Lanes::gather(floorTexture, texelIndex), kNearestFactor - i);
        Lanes::store(rowOf(target, i), colour);                       // ceiling
        Lanes::store(rowOf(target, kFrameHeightPx - 1 - i), colour);  // floor, its mirror
    }
    Lanes::storeFloats(ends.x, endX);
    Lanes::storeFloats(ends.y, endY);
    drawWallSlices<Lanes>(hitStep, endX, endY, target);
}

}  // namespace
}  // namespace raymaze
