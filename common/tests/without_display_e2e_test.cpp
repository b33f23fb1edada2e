// Every listed game started with no display: it fails, and says why on
// standard error in the exact words a player reads, with nothing on standard
// output. The shared start-up's line is what a game says unless its folder
// holds tests/no_display_report.txt, the whole report that it gives instead,
// byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game_list.h"
#include "x_session.h"

namespace {

constexpr double kExitSeconds = 5.0;
constexpr const char* kOwnReportFile = "tests/no_display_report.txt";

struct GameCase {
    std::string program;
    std::string title;
    std::string report;
};

std::string expectedReport(const std::string& game) {
    std::ifstream own(std::string(SOURCE_DIR) + "/" + game + "/" + kOwnReportFile, std::ios::binary);
    if (!own) return game + ": cannot start: allegro_init failed: no display could be opened: DISPLAY is not set\n";
    std::ostringstream report;
    report << own.rdbuf();
    return report.str();
}

std::vector<GameCase> listedGames() {
    std::vector<GameCase> games;
    games.reserve(kGames.size());
    for (const std::string& game : kGames)
        games.push_back({programPath(game), windowTitle(game), expectedReport(game)});
    return games;
}

// A failing row is named by its game, not by its bytes.
void PrintTo(const GameCase& game, std::ostream* out) { *out << game.title; }

class WithoutADisplay : public ::testing::TestWithParam<GameCase> {};

TEST_P(WithoutADisplay, TheGameSaysWhyAndExitsNonZero) {
    e2e::GameProcess game(GetParam().program, nullptr);
    EXPECT_TRUE(e2e::exitsWithFailure(game, kExitSeconds));
    EXPECT_EQ(game.standardError(), GetParam().report);
    EXPECT_EQ(game.standardOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(Games, WithoutADisplay, ::testing::ValuesIn(listedGames()),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.title; });

}  // namespace
