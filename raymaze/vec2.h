#pragma once
// The planar vector that carries every position, direction and step of the
// maze: two 32-bit floats, each result component rounded to float.

namespace raymaze {
struct Vec2 {
    float x;
    float y;

    Vec2() = default;  // left unset: every use assigns it first
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }

// The unit direction of a heading in degrees, 0 along +x, rising towards +y.
Vec2 directionFromAngle(float degrees);

}  // namespace raymaze
