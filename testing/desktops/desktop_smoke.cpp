// Every listed game on a desktop that runs already (scripts/check-desktops
// starts each one, headless): its window appears, also beside a desktop that
// is itself starting; a key reaches it; the desktop's own close ends it; F11
// fills the monitor and F11 again puts the window back where the player had
// moved it; a message box over fullscreen shows above the game, which stays
// shown under it on a desktop that stacks its windows, and is answered; at
// double dpi the window is twice the frame in sharp blocks. The programs are
// the build's own or a Windows build's under Wine (windows_programs.h); for
// those, the first frames are the Linux programs', and the installer
// installs, its game draws, and its uninstaller leaves no file.
// smoke_report.h says how each result is printed.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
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
#include "windows_programs.h"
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
// Where the Windows installer puts the games, their Start-menu entries and
// the key that lists them in Windows' settings.
constexpr const char* kInstallerEnd = "-win64-setup.exe";
constexpr const char* kInstallFolder = "Program Files/Allegro games";
constexpr const char* kMenuFolder = "ProgramData/Microsoft/Windows/Start Menu/Programs/Allegro games";
constexpr const char* kUninstallKey = R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\allegro-games)";
constexpr double kUninstallSeconds = 30.0;
constexpr int kDoubleDpi = 192;
constexpr int kWindowsOwnDpi = 96;

e2e::XServer& desktop() {
    const char* display = std::getenv("DISPLAY");  // main has checked that it is set
    static e2e::XServer server(e2e::RunningDesktop{display != nullptr ? display : ""});
    return server;
}

// The game started as the run's programs start.
std::unique_ptr<e2e::GameProcess> startGame(const std::string& program, const std::string& arguments,
                                            e2e::Sound sound = e2e::Sound::SilentDevice) {
    const e2e::ProgramStart start = e2e::programUnderTest(program, &desktop(), e2e::withArguments(arguments, sound));
    return std::make_unique<e2e::GameProcess>(start.program, &desktop(), start.options);
}

// The desktop at double dpi until the returned object goes: X's Xft.dpi for
// the build's programs, Wine's LogPixels for a Windows build's.
std::shared_ptr<void> doubleDpi() {
    if (!e2e::windowsBuild()) {
        auto desktopsOwn = std::make_shared<e2e::KeptResources>(desktop().connection());
        e2e::mergeResources(desktop().display(), "Xft.dpi: 192");
        return desktopsOwn;
    }
    const e2e::WinePrefix& prefix = e2e::runsWinePrefix(&desktop());
    prefix.setLogPixels(kDoubleDpi);
    return {nullptr, [&prefix](void*) { prefix.setLogPixels(kWindowsOwnDpi); }};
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
    for (const GameCase& game : listedGames()) games.push_back(startGame(game.program, ""));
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
        game = startGame(GetParam().program, "");
        window = game->waitUntilReady(GetParam().title, kStartSeconds);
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
    // A key only once the game draws on its new screen, as after its start.
    window = game->waitUntilReady(GetParam().title, kStartSeconds);
    e2e::holdKey(display, XK_F11);
    const bool back = e2e::waitUntil([&] { return e2e::areaOnScreen(display, window) == windowed; }, kSwitchSeconds);
    window = game->waitUntilReady(GetParam().title, kStartSeconds);
    ASSERT_TRUE(back) << "came back as " << e2e::areaOnScreen(display, window) << ", was " << windowed;
    // A check that the window does not move on from there.
    e2e::sleepSeconds(kStaysSeconds);
    EXPECT_EQ(e2e::areaOnScreen(display, window), windowed) << "moved on after coming back";
}

TEST_P(OnTheDesktop, AtDoubleDpiItIsTwiceTheFrameInSharpBlocks) {
    const std::shared_ptr<void> doubled = doubleDpi();
    start();
    EXPECT_TRUE(e2e::twiceTheFrameInSharpBlocks(display, window, GetParam().standsStill, kStartSeconds));
}

// A Windows program's settled first frame is the Linux program's, pixel for
// pixel, on the same desktop.
TEST_P(OnTheDesktop, UnderWineItsFirstFrameIsTheLinuxOne) {
    if (!e2e::windowsBuild()) GTEST_SKIP() << "the programs are the build's own";
    if (!GetParam().standsStill) GTEST_SKIP() << "its frame moves while idle";
    start();
    const e2e::Image underWine = e2e::settledFrame(display, window, kStartSeconds);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
    const e2e::ReadyGame native =
        e2e::startUntilReady(GetParam().program, &desktop(), "", GetParam().title, kStartSeconds);
    const e2e::Image nativeFrame = e2e::settledFrame(display, native.window, kStartSeconds);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*native.process, kExitSeconds));
    EXPECT_TRUE(e2e::samePicture(underWine, nativeFrame));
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
    const std::unique_ptr<e2e::GameProcess> started = startGame(boxGame->program, "--fullscreen", e2e::Sound::NoDevice);
    e2e::GameProcess& game = *started;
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

// Every file under the folder, as a path from it.
std::set<std::string> filesUnder(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.insert(std::filesystem::relative(entry.path(), folder));
    return files;
}

std::string installerIn(const std::string& build) {
    for (const auto& entry : std::filesystem::directory_iterator(build))
        if (entry.path().string().ends_with(kInstallerEnd)) return entry.path();
    return {};
}

TEST(TheWindowsInstaller, InstallsSilentlyItsGameDrawsAndItsUninstallerLeavesNoFile) {
    const std::optional<std::string> build = e2e::windowsBuild();
    if (!build) GTEST_SKIP() << "the programs are the build's own";
    const e2e::WinePrefix& prefix = e2e::runsWinePrefix(&desktop());
    const std::string installer = installerIn(*build);
    ASSERT_FALSE(installer.empty()) << "no *" << kInstallerEnd << " in " << *build;
    const std::set<std::string> before = filesUnder(prefix.driveC());
    ASSERT_EQ(prefix.run(installer, "/S"), 0);

    const std::filesystem::path folder = std::filesystem::path(prefix.driveC()) / kInstallFolder;
    const std::filesystem::path menu = std::filesystem::path(prefix.driveC()) / kMenuFolder;
    for (const std::string& name : kGames) {
        EXPECT_TRUE(std::filesystem::exists(folder / (name + ".exe"))) << name;
        EXPECT_TRUE(std::filesystem::exists(menu / (windowTitle(name) + ".lnk"))) << name << "'s Start-menu entry";
    }
    e2e::GameProcess game(folder / (kGames.front() + ".exe"), &desktop(), prefix.underWine({}));
    game.waitUntilReady(windowTitle(kGames.front()), kStartSeconds);
    e2e::holdKey(desktop().connection(), XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(game, kExitSeconds));

    ASSERT_EQ(prefix.run(folder / "uninstall.exe", "/S"), 0);
    // NSIS's uninstaller goes on from a copy of itself in the temporary
    // folder, which it leaves to Windows to delete at the next restart.
    EXPECT_TRUE(e2e::waitUntil([&] { return !std::filesystem::exists(folder); }, kUninstallSeconds))
        << folder << " is left";
    ASSERT_EQ(prefix.run("wineboot", "--restart"), 0);
    const std::set<std::string> after = filesUnder(prefix.driveC());
    std::vector<std::string> left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(left));
    EXPECT_TRUE(left.empty()) << "left " << left.size() << " files, the first " << left.front();
    EXPECT_NE(prefix.run("reg", std::string("query '") + kUninstallKey + "'"), 0) << "its uninstall key is left";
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
