// The desktop's values as they come in: a property reply taken only when it
// is what it says, and the current desktop's work area only when it makes
// sense. One table of broken values each.

#include "desktop_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The X server's atoms for the types, as Xatom.h numbers them.
constexpr unsigned long kCardinal = 6;
constexpr unsigned long kInteger = 19;
constexpr long kLargestInt = 2147483647;
// 0xFFFFFFFF as a long holds it: 4294967295, or -1 where a long has 32 bits.
const long kAllOnes32 = static_cast<long>(0xFFFFFFFFUL);
constexpr ScreenRect kRoot{0, 0, 1280, 1024};
constexpr ScreenRect kPanelled{0, 30, 1280, 994};

struct ReplyCase {
    const char* name;
    PropertyReply reply;
    std::vector<long> values;
};

void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }

class PropertyReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(PropertyReplies, AreTakenOnlyWholeOfTheTypeAndFormatAsked) {
    EXPECT_EQ(checkedLongs(GetParam().reply, kCardinal), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PropertyReplies,
    ::testing::Values(ReplyCase{"Whole", {kCardinal, 32, {0, 30, 1280, 994}, 0}, {0, 30, 1280, 994}},
                      // Xlib widens 0xFFFFFFFF to -1.
                      ReplyCase{"WidenedWithItsSign", {kCardinal, 32, {-1}, 0}, {kAllOnes32}},
                      ReplyCase{"Absent", {0, 0, {}, 0}, {}},
                      ReplyCase{"OfAnotherType", {kInteger, 32, {0, 30, 1280, 994}, 0}, {}},
                      ReplyCase{"OfFormat8", {kCardinal, 8, {}, 16}, {}},
                      ReplyCase{"LongerThanRead", {kCardinal, 32, {0, 30, 1280, 994}, 4}, {}}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

struct WorkAreaCase {
    const char* name;
    std::vector<long> areas;
    std::vector<long> currentDesktop;
    std::optional<ScreenRect> workArea;
};

void PrintTo(const WorkAreaCase& c, std::ostream* out) { *out << c.name; }

class WorkAreas : public ::testing::TestWithParam<WorkAreaCase> {};

TEST_P(WorkAreas, AreTheCurrentDesktopsWhenTheyLieOnTheRoot) {
    EXPECT_EQ(currentWorkArea(GetParam().areas, GetParam().currentDesktop, kRoot), GetParam().workArea);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WorkAreas,
    ::testing::Values(WorkAreaCase{"NoCurrentDesktopTakesTheFirst", {0, 30, 1280, 994}, {}, kPanelled},
                      WorkAreaCase{"TheSecondDesktop", {0, 0, 1280, 1024, 0, 30, 1280, 994}, {1}, kPanelled},
                      WorkAreaCase{"TheWholeRoot", {0, 0, 1280, 1024}, {0}, kRoot},
                      WorkAreaCase{"NoneSet", {}, {}, std::nullopt},
                      WorkAreaCase{"DesktopOfAllOnes", {0, 30, 1280, 994}, {kAllOnes32}, std::nullopt},
                      WorkAreaCase{"DesktopPastTheAreas", {0, 30, 1280, 994}, {7}, std::nullopt},
                      WorkAreaCase{"TwoCurrentDesktops", {0, 30, 1280, 994}, {0, 0}, std::nullopt},
                      WorkAreaCase{"LengthThree", {0, 30, 1280}, {}, std::nullopt},
                      WorkAreaCase{"WidthZero", {0, 30, 0, 994}, {}, std::nullopt},
                      WorkAreaCase{
                          "AtTheLargestInt", {kLargestInt, kLargestInt, kLargestInt, kLargestInt}, {}, std::nullopt},
                      WorkAreaCase{"WidthOfAllOnes", {0, 30, kAllOnes32, 994}, {}, std::nullopt},
                      WorkAreaCase{"PastTheRootsEdge", {1000, 30, 640, 994}, {}, std::nullopt}),
    [](const ::testing::TestParamInfo<WorkAreaCase>& info) { return std::string(info.param.name); });

}  // namespace
