/*
 * Pins directionFromAngle to exact bit patterns for a few headings, and checks that the sum,
 * scaling and negation of Vec2 give plain float results.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "vec2.h"

namespace raymaze {
namespace {

struct Heading {
    float degrees;
    std::uint32_t xBits;
    std::uint32_t yBits;
};

void PrintTo(const Heading& h, std::ostream* out) {
    *out << '{' << h.degrees << std::hex << ", 0x" << h.xBits << ", 0x" << h.yBits << '}';
}

class DirectionFromAngle : public ::testing::TestWithParam<Heading> {};

// With pi taken as 3.141592 the right angles are slightly off the axes.
TEST_P(DirectionFromAngle, GivesTheShortPiDirectionToTheBit) {
    Vec2 direction = directionFromAngle(GetParam().degrees);
    // Comparing bits also tells 0.0 from -0.0, which compare equal as floats.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(direction.x), GetParam().xBits) << direction.x;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(direction.y), GetParam().yBits) << direction.y;
}

INSTANTIATE_TEST_SUITE_P(Headings, DirectionFromAngle,
                         ::testing::Values(Heading{0.0f, 0x3f800000, 0x00000000},     // (1, 0)
                                           Heading{90.0f, 0x34af7259, 0x3f800000},    // (3.268e-7, 1)
                                           Heading{-90.0f, 0x34af7259, 0xbf800000},   // (3.268e-7, -1)
                                           Heading{180.0f, 0xbf800000, 0x352f7259},   // (-1, 6.536e-7)
                                           Heading{45.0f, 0x3f3504f5, 0x3f3504f1}));  // (0.7071069, 0.7071066)

TEST(Vec2, EveryComponentIsRoundedToFloat) {
    Vec2 sum = Vec2(1.0e8f, 0.5f) + Vec2(1.0f, 0.25f);
    EXPECT_EQ(sum.x, 1.0e8f);  // 100000001 is not a float
    EXPECT_EQ(sum.y, 0.75f);
    // The float nearest a third lies slightly above it, so the exact product is just over 1 and
    // equals 1.0f only once rounded to float.
    Vec2 scaled = Vec2(1.0f / 3.0f, -2.0f) * 3.0f;
    EXPECT_EQ(scaled.x, 1.0f);
    EXPECT_EQ(scaled.y, -6.0f);
    Vec2 negated = -Vec2(1.5f, -0.0f);
    EXPECT_EQ(negated.x, -1.5f);
    // Negating -0.0 must give +0.0. An equality check could not see the sign, so the sign bit is
    // read.
    EXPECT_FALSE(std::signbit(negated.y));
}

}  // namespace
}  // namespace raymaze
