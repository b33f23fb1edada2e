// Every listed game on a desktop that runs already (scripts/check-desktops
// starts each one, headless): its window appears, also beside a desktop that
// is itself starting; a key reaches it; the desktop's own close ends it; F11
// fills the monitor and F11 again puts the window back where the player had
// moved it; a message box over fullscreen shows above the game, which stays
// shown under it on a desktop that stacks its windows, and is answered; at
// double dpi the window is twice the frame in sharp blocks. smoke_report.h
// says how each result is printed.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop.h"
#include "fullscreen_checks.h"
#include "game_list.h"
#include "output_capture.h"
#include "player_move.h"
#include "smoke_report.h"
#include "window_manager.h"
#include "x_session.h"

namespace {

// A compositor on a busy machine takes its time to show a window.
constexpr double kStartSeconds = 30.0;
constexpr double kDesktopStartSeconds = 30.0;
constexpr double kExitSeconds = 10.0;
constexpr double kSwitchSeconds = 10.0;
constexpr double kStaysSeconds = 1.0;
// Where the player moves the window's frame before F11: away from where a
// window manager places a new window, so that coming back there is no chance.
constexpr int kMovedToX = 200;
constexpr int kMovedToY = 150;
// Set by the script on a desktop that tiles its windows (i3, sway): there a
// game's window steps aside for a box, which elsewhere shows above it.
constexpr const char* kTilingVariable = "DESKTOP_TILES";

e2e::XServer& desktop() {
    const char* display = std::getenv("DISPLAY");  // main has checked that it is set
    static e2e::XServer server(e2e::RunningDesktop{display != nullptr ? display : ""});
    return server;
}

// Its titled window viewable: the games started together may lie over each
// other until the window manager places them, so what each shows is for the
// checks that start one game at a time.
::testing::AssertionResult windowAppears(e2e::GameProcess& game, const std::string& title) {
    try {
        game.waitForWindow(title, kStartSeconds);
        return ::testing::AssertionSuccess();
    } catch (const std::exception& failure) {
        return ::testing::AssertionFailure() << title << ": " << failure.what();
    }
}

// Started with the desktop: the script runs this alone, the moment the
// desktop's X server takes connections, while its window manager starts.
TEST(WhileTheDesktopStarts, EveryGamesWindowAppears) {
    std::vector<std::unique_ptr<e2e::GameProcess>> games;
    for (const GameCase& game : listedGames())
        games.push_back(std::make_unique<e2e::GameProcess>(game.program, &desktop(), e2e::withArguments("")));
    for (size_t i = 0; i < games.size(); ++i) EXPECT_TRUE(windowAppears(*games[i], listedGames()[i].title));
}

class OnTheDesktop : public ::testing::TestWithParam<GameCase> {
protected:
    // Each check fails, rather than being left out, on a desktop whose
    // window manager never came.
    void SetUp() override {
        ASSERT_TRUE(e2e::waitUntil([] { return e2e::checkWindowNamed(desktop().connection()); }, kDesktopStartSeconds))
            << "no window manager named its check window";
    }
    void start() {
        e2e::ReadyGame started =
            e2e::startUntilReady(GetParam().program, &desktop(), "", GetParam().title, kStartSeconds);
        game = std::move(started.process);
        window = started.window;
    }

    Display* display = desktop().connection();
    std::unique_ptr<e2e::GameProcess> game;
    Window window = 0;
};

TEST_P(OnTheDesktop, ItsWindowAppears) { start(); }

TEST_P(OnTheDesktop, AKeyReachesIt) {
    start();
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(OnTheDesktop, TheDesktopsCloseEndsIt) {
    start();
    e2e::closeAsTheDesktopDoes(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(OnTheDesktop, F11FillsTheMonitorAndF11AgainPutsItBack) {
    start();
    const e2e::ScreenArea placed = e2e::areaOnScreen(display, window);
    e2e::moveAsThePlayerDoes(display, window, kMovedToX, kMovedToY);
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::areaOnScreen(display, window) != placed; }, kSwitchSeconds))
        << "the desktop did not move the window from " << placed;
    // Where the move left it, once the window manager is done with it.
    e2e::sleepSeconds(kStaysSeconds);
    const e2e::ScreenArea windowed = e2e::areaOnScreen(display, window);
    const e2e::ScreenArea monitor = e2e::wholeScreen(display);
    e2e::holdKey(display, XK_F11);
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::areaOnScreen(display, window) == monitor; }, kSwitchSeconds))
        << "fullscreen is " << e2e::areaOnScreen(display, window) << ", the monitor " << monitor;
    e2e::holdKey(display, XK_F11);
    const bool back = e2e::waitUntil([&] { return e2e::areaOnScreen(display, window) == windowed; }, kSwitchSeconds);
    window = game->waitUntilReady(GetParam().title, kStartSeconds);
    ASSERT_TRUE(back) << "came back as " << e2e::areaOnScreen(display, window) << ", was " << windowed;
    // A check that the window does not move on from there.
    e2e::sleepSeconds(kStaysSeconds);
    EXPECT_EQ(e2e::areaOnScreen(display, window), windowed) << "moved on after coming back";
}

TEST_P(OnTheDesktop, AtDoubleDpiItIsTwiceTheFrameInSharpBlocks) {
    const e2e::KeptResources desktopsOwn(display);
    e2e::mergeResources(desktop().display(), "Xft.dpi: 192");
    start();
    EXPECT_TRUE(e2e::twiceTheFrameInSharpBlocks(display, window, GetParam().standsStill, kStartSeconds));
}

INSTANTIATE_TEST_SUITE_P(Games, OnTheDesktop, ::testing::ValuesIn(listedGames()),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.title; });

// Whether the output shows the box in that area of it, or cannot be captured.
bool outputShowsBox(Display* display, const e2e::ScreenArea& area) {
    const std::optional<e2e::Image> seen = e2e::outputShot(display, area);
    return !seen || e2e::showsABox(*seen);
}

// Seen: stacked above the game's window and, where the output can be
// captured (output_capture.h), showing on it where the window manager has
// placed it, also where the two overlap: a box mostly in sight can still have
// the game drawn over its middle. The game stays shown on a desktop that
// stacks its windows.
TEST(MessageBoxes, OverFullscreenTheyShowAboveTheGameAndAreAnswered) {
    const std::vector<GameCase> games = listedGames();
    const auto boxGame =
        std::find_if(games.begin(), games.end(), [](const GameCase& game) { return game.soundBoxes > 0; });
    if (boxGame == games.end()) GTEST_SKIP() << "no listed game opens boxes at its start";
    const bool tiling = std::getenv(kTilingVariable) != nullptr;
    Display* display = desktop().connection();
    const std::string& title = boxGame->title;
    e2e::GameProcess game(boxGame->program, &desktop(), e2e::withArguments("--fullscreen", e2e::Sound::NoDevice));
    for (int shown = 1; shown <= boxGame->soundBoxes; ++shown) {
        const e2e::MessageBox box = game.requireMessageBox(kStartSeconds);
        EXPECT_TRUE(e2e::waitUntil([&] { return e2e::nothingLiesOver(display, box.window); }, kSwitchSeconds))
            << "box " << shown << " is under a window";
        // Read at each look: the window manager may place the box after it shows.
        e2e::ScreenArea boxArea;
        const auto boxShowsWherePlaced = [&] {
            boxArea = e2e::areaOnScreen(display, box.window);
            return outputShowsBox(display, boxArea);
        };
        EXPECT_TRUE(e2e::waitUntil(boxShowsWherePlaced, kSwitchSeconds))
            << "box " << shown << " (" << boxArea << ") does not show on the output";
        // A game that stepped aside for the box shows nowhere.
        const Window gameWindow = game.windowShownNow(title);
        EXPECT_TRUE(tiling || gameWindow != 0)
            << "the game stepped aside for box " << shown << " on a stacking desktop";
        const e2e::ScreenArea overlap =
            gameWindow == 0 ? e2e::ScreenArea{} : e2e::overlapOf(boxArea, e2e::areaOnScreen(display, gameWindow));
        EXPECT_TRUE(overlap.width == 0 ||
                    e2e::waitUntil([&] { return outputShowsBox(display, overlap); }, kSwitchSeconds))
            << "the game shows over box " << shown << " where they overlap, " << overlap;
        game.dismiss(box);
    }
    game.waitUntilReady(title, kStartSeconds);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr && !::testing::GTEST_FLAG(list_tests)) {
        std::fprintf(stderr, "desktop_smoke: no DISPLAY: run it on a desktop's X server\n");
        return EXIT_FAILURE;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new e2e::SmokeReport);
    return RUN_ALL_TESTS();
}
