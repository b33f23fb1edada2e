#include "vec2.h"

#include <cmath>

namespace raymaze {
namespace {

// The short value of pi is part of the picture: at 90 degrees the x component
// is about 3.27e-7, not 0, and every frame depends on that.
constexpr double kShortPi = 3.141592;
constexpr double kDegreesPerHalfTurn = 180.0;

}  // namespace

Vec2 directionFromAngle(float degrees) {
    double radians = degrees * kShortPi / kDegreesPerHalfTurn;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

}  // namespace raymaze
