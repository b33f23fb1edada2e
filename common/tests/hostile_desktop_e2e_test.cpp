// Every listed game on a desktop that hands it values that make no sense: the
// root's and the window's properties as a broken window manager sets them,
// X resources and environment variables a desktop may hold, a locale that
// writes numbers with a comma, and a screen smaller than the frame. Each row
// starts every game at once, each on an X server of its own; each must show
// its first frame at the row's scale, say only the row's line, and end with
// status 0 on Escape. Beside the table: an 8K monitor in fullscreen.

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop.h"
#include "frame.h"
#include "game_list.h"
#include "stand_in.h"
#include "window_manager.h"
#include "window_properties.h"
#include "x_session.h"

namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kExitSeconds = 10.0;
// The row's window covers the whole screen.
constexpr int kFullscreen = 0;
// A work area that would hold only scale 1, had the game believed it.
const std::vector<long> kSmallArea{0, 0, kFrameWidthPx, kFrameHeightPx};
constexpr long kLargestInt = 2147483647;
constexpr const char* kDoubleDpi = "Xft.dpi: 192";
// A desktop's scale above any that the 1280x1024 screen holds.
constexpr const char* kEightLowered = "scale 8 does not fit the desktop; using scale 2";

struct Property {
    const char* name;
    Atom type;
    int format;
    std::vector<long> values;
};

struct HostileRow {
    const char* name;
    std::vector<Property> onRoot;
    std::optional<e2e::HeldMaps> windowManager;
    std::string resources;  // merged into the desktop's X resources
    std::vector<std::string> environment;
    std::string arguments;
    int scale;             // the window's, or kFullscreen
    std::string says;      // the game's whole output, after its name; nothing when empty
    std::string screen{};  // the X server's screen, when not the harness's own
};

void PrintTo(const HostileRow& row, std::ostream* out) { *out << row.name; }

// A row's desktop and the game on it.
struct Stage {
    std::unique_ptr<e2e::XServer> server;
    std::unique_ptr<e2e::StandInWindowManager> windowManager;
    std::unique_ptr<e2e::GameProcess> game;
};

Stage stageFor(const HostileRow& row, const GameCase& game) {
    Stage stage;
    stage.server = row.screen.empty() ? std::make_unique<e2e::XServer>() : std::make_unique<e2e::XServer>(row.screen);
    Display* display = stage.server->connection();
    if (row.windowManager)
        stage.windowManager = std::make_unique<e2e::StandInWindowManager>(*stage.server, *row.windowManager);
    for (const Property& property : row.onRoot)
        e2e::writeProperty(display, DefaultRootWindow(display), property.name, property.type, property.format,
                           property.values);
    if (!row.resources.empty()) e2e::mergeResources(stage.server->display(), row.resources);
    e2e::GameProcess::Options options = e2e::withArguments(row.arguments);
    options.extraEnvironment = row.environment;
    stage.game = std::make_unique<e2e::GameProcess>(game.program, stage.server.get(), options);
    return stage;
}

::testing::AssertionResult hasTheScale(Display* display, Window window, int scale) {
    const e2e::ScreenArea area = e2e::areaOnScreen(display, window);
    const e2e::ScreenArea expected =
        scale == kFullscreen ? e2e::wholeScreen(display)
                             : e2e::ScreenArea{area.x, area.y, kFrameWidthPx * scale, kFrameHeightPx * scale};
    if (area.width == expected.width && area.height == expected.height) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window is " << area.width << "x" << area.height << ", not "
                                         << expected.width << "x" << expected.height;
}

// Every game of the row at once, then each checked and ended in turn.
void playEveryGame(const HostileRow& row) {
    const std::vector<GameCase> games = listedGames();
    std::vector<Stage> stages;
    stages.reserve(games.size());
    for (const GameCase& game : games) stages.push_back(stageFor(row, game));
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(games[i].title);
        Display* display = stages[i].server->connection();
        const Window window = stages[i].game->waitUntilReady(games[i].title, kStartSeconds);
        EXPECT_TRUE(hasTheScale(display, window, row.scale)) << "output: " << stages[i].game->output();
        e2e::holdKey(display, XK_Escape);
        EXPECT_TRUE(e2e::exitsCleanly(*stages[i].game, kExitSeconds));
        EXPECT_EQ(stages[i].game->output(), row.says.empty() ? "" : kGames[i] + ": " + row.says + "\n");
    }
}

class HostileDesktop : public ::testing::TestWithParam<HostileRow> {};

TEST_P(HostileDesktop, EveryGameShowsItsFrameAtASensibleScaleAndQuits) { playEveryGame(GetParam()); }

std::vector<Property> workArea(Atom type, int format, std::vector<long> values) {
    return {{"_NET_WORKAREA", type, format, std::move(values)}};
}

INSTANTIATE_TEST_SUITE_P(
    BrokenValues, HostileDesktop,
    ::testing::Values(
        HostileRow{"CurrentDesktopOfAllOnes",
                   {{"_NET_CURRENT_DESKTOP", XA_CARDINAL, 32, {static_cast<long>(0xFFFFFFFFUL)}}},
                   {},
                   kDoubleDpi,
                   {},
                   "",
                   2,
                   ""},
        HostileRow{"CurrentDesktopPastTheOneWorkArea",
                   {{"_NET_CURRENT_DESKTOP", XA_CARDINAL, 32, {7}}, {"_NET_WORKAREA", XA_CARDINAL, 32, kSmallArea}},
                   {},
                   kDoubleDpi,
                   {},
                   "",
                   2,
                   ""},
        HostileRow{"WorkAreaOfTheWrongType", workArea(XA_INTEGER, 32, kSmallArea), {}, kDoubleDpi, {}, "", 2, ""},
        HostileRow{"WorkAreaOfFormat8", workArea(XA_CARDINAL, 8, kSmallArea), {}, kDoubleDpi, {}, "", 2, ""},
        HostileRow{
            "WorkAreaOfLength3", workArea(XA_CARDINAL, 32, {0, 0, kFrameWidthPx}), {}, kDoubleDpi, {}, "", 2, ""},
        HostileRow{
            "WorkAreaOfWidth0", workArea(XA_CARDINAL, 32, {0, 0, 0, kFrameHeightPx}), {}, kDoubleDpi, {}, "", 2, ""},
        HostileRow{"WorkAreaAtTheLargestInt",
                   workArea(XA_CARDINAL, 32, {kLargestInt, kLargestInt, kLargestInt, kLargestInt}),
                   {},
                   kDoubleDpi,
                   {},
                   "",
                   2,
                   ""},
        HostileRow{"FrameExtentsOfLength2", {}, e2e::HeldMaps::NoneAndShortFrameExtents, "", {}, "", 1, ""},
        HostileRow{"FullscreenListedButRefused",
                   {},
                   e2e::HeldMaps::NoneAndFullscreenRefused,
                   "",
                   {},
                   "--fullscreen",
                   kFullscreen,
                   "the window manager did not make the window fullscreen; using Allegro's fullscreen instead"},
        HostileRow{"DpiWithAFraction", {}, {}, "Xft.dpi: 192.0", {}, "", 2, ""},
        HostileRow{"DpiNegative", {}, {}, "Xft.dpi: -96", {}, "", 1, ""},
        HostileRow{"DpiHuge", {}, {}, "Xft.dpi: 1e9", {}, "", 2, kEightLowered},
        HostileRow{"DpiNotANumber", {}, {}, "Xft.dpi: nan", {}, "", 1, ""},
        HostileRow{"DpiAWord", {}, {}, "Xft.dpi: abc", {}, "", 1, ""},
        HostileRow{"GdkScaleZero", {}, {}, "", {"GDK_SCALE=0"}, "", 1, ""},
        HostileRow{"GdkScaleNegative", {}, {}, "", {"GDK_SCALE=-2"}, "", 1, ""},
        HostileRow{"GdkScaleBeyondAnyInteger", {}, {}, "", {"GDK_SCALE=99999999999"}, "", 2, kEightLowered},
        HostileRow{"GdkScaleWithAFraction", {}, {}, "", {"GDK_SCALE=2.5"}, "", 1, ""},
        // No whole scale fits: the window at 1 runs off the screen, said once.
        HostileRow{"ScreenSmallerThanTheFrame",
                   {},
                   {},
                   "",
                   {},
                   "",
                   1,
                   "the desktop's 320x240 is smaller than the 640x480 frame; the window runs off its edges",
                   "320x240x24"}),
    [](const ::testing::TestParamInfo<HostileRow>& info) { return std::string(info.param.name); });

// A private folder holding a comma-decimal locale, made from the machine's
// locale sources, and removed with this.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        char folder[] = "/tmp/comma-locale-XXXXXX";
        if (mkdtemp(folder) == nullptr) return;
        folder_ = folder;
        const std::string command = "localedef -i de_DE -f UTF-8 " + folder_ + "/de_DE.UTF-8 >/dev/null 2>&1";
        made_ = std::system(command.c_str()) == 0;
    }
    ~CommaDecimalLocale() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool made() const { return made_; }
    std::vector<std::string> environment() const { return {"LANG=de_DE.UTF-8", "LOCPATH=" + folder_}; }

private:
    std::string folder_;
    bool made_ = false;
};

TEST(CommaDecimalLocale, GivesTheScaleOfTheCLocale) {
    const CommaDecimalLocale locale;
    if (!locale.made()) GTEST_SKIP() << "localedef could not make de_DE.UTF-8 (no locale sources)";
    playEveryGame(HostileRow{"CommaDecimal", {}, {}, "Xft.dpi: 192.0", locale.environment(), "", 2, ""});
}

// The layout and the copy are every game's own, so one game shows them: an
// 8K screen for each would take a gigabyte.
TEST(EightKMonitor, ShowsTheFrameInFullscreenAtNineTimesCentred) {
    constexpr int kScale = 9;  // 4320 px high holds nine frames' heights
    constexpr int kLeftPx = (7680 - kScale * kFrameWidthPx) / 2;
    e2e::XServer server("7680x4320x24");
    Display* display = server.connection();
    const GameCase game = listedGames().front();
    const e2e::ReadyGame started =
        e2e::startUntilReady(game.program, &server, "--fullscreen", game.title, kStartSeconds);
    ASSERT_TRUE(hasTheScale(display, started.window, kFullscreen));
    // Settled: a game's first frames may still move, and a shot taken while
    // one replaces another mixes their rows.
    const e2e::Image enlarged = e2e::comparableFrame(display, started.window, game.standsStill, kStartSeconds,
                                                     kScale * kFrameWidthPx, kScale * kFrameHeightPx, kLeftPx);
    EXPECT_TRUE(e2e::inSharpBlocks(enlarged, kScale, game.standsStill));
    const std::optional<e2e::Image> border =
        e2e::screenshotIfShown(display, started.window, kLeftPx, kScale * kFrameHeightPx);
    if (!border) FAIL() << "the border left of the frame is not on the screen";
    EXPECT_EQ(std::count(border->pixels.begin(), border->pixels.end(), 0u), border->pixels.size())
        << "the border left of the frame is not black";
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*started.process, kExitSeconds));
}

}  // namespace
