// The harness's pictures: the comparison every screen test rests on, and the
// frame enlarged as a screen at scale 2 shows it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "picture.h"

namespace e2e {
namespace {

// Two pixels wide, one high: red, then blue.
const Image kRedBlue{2, 1, {0xff0000, 0x0000ff}};

TEST(SamePicture, HoldsForEqualPicturesAndNamesTheDifferencesElse) {
    EXPECT_TRUE(samePicture(kRedBlue, kRedBlue));

    const Image redRed{2, 1, {0xff0000, 0xff0000}};
    const ::testing::AssertionResult differing = samePicture(redRed, kRedBlue);
    EXPECT_FALSE(differing);
    EXPECT_NE(std::string(differing.message()).find("1 pixels differ"), std::string::npos) << differing.message();
    EXPECT_NE(std::string(differing.message()).find("(1,0)"), std::string::npos) << differing.message();

    const ::testing::AssertionResult otherSize = samePicture(Image{1, 2, {0xff0000, 0x0000ff}}, kRedBlue);
    EXPECT_FALSE(otherSize);
    EXPECT_NE(std::string(otherSize.message()).find("sizes differ"), std::string::npos) << otherSize.message();
}

TEST(EnlargedTwice, EachPixelABlockOfFourBelowTheBlackRowsAbove) {
    constexpr std::uint32_t r = 0xff0000, b = 0x0000ff;
    // One black row above the blocks, one below them.
    const Image expected{4, 4, {0, 0, 0, 0, r, r, b, b, r, r, b, b, 0, 0, 0, 0}};
    EXPECT_TRUE(samePicture(enlargedTwice(kRedBlue, 1, 4), expected));
}

}  // namespace
}  // namespace e2e
