// Installs the games into a temporary prefix and starts the installed programs.
// With INSTALLED_GAMES_DIR set (e.g. /usr/games, by ./check-packages), it
// starts the programs installed there instead and installs nothing.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_list.h"
#include "x_session.h"

namespace {

namespace fs = std::filesystem;

// A start-up box, such as one that says there is no sound device, comes
// within this time of the window; a box that fails the start ends the game.
constexpr double kStartupBoxSeconds = 3.0;

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = fs::temp_directory_path() / ("games-install-" + std::to_string(getpid()));
        fs::create_directories(scratch / "home");
        if (const char* installed = std::getenv("INSTALLED_GAMES_DIR")) {
            gamesDir = installed;
            installStatus = 0;
            return;
        }
        prefix = scratch / "prefix";
        gamesDir = prefix / INSTALL_BINDIR;
        std::string command = "cmake --install '" BUILD_DIR "' --prefix '" + prefix.string() + "' >/dev/null";
        installStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(scratch); }

    static inline fs::path scratch;  // ours alone: removed at the end
    static inline fs::path prefix;   // empty when the games were installed by others
    static inline fs::path gamesDir;
    static inline int installStatus = -1;
};

TEST_F(Installed, EveryGameHasItsProgramMenuEntryIconsManualPageAndMetainfo) {
    ASSERT_EQ(installStatus, 0);
    if (prefix.empty()) GTEST_SKIP() << "the package check lists the installed files itself";
    for (const std::string& name : kGames) {
        EXPECT_EQ(access((gamesDir / name).c_str(), X_OK), 0) << name;
        EXPECT_TRUE(fs::exists(prefix / "share/applications" / (name + ".desktop"))) << name;
        EXPECT_TRUE(fs::exists(prefix / "share/man/man6" / (name + ".6"))) << name;
        EXPECT_TRUE(fs::exists(prefix / "share/metainfo" / (name + ".metainfo.xml"))) << name;
        for (int sizePx : {ICON_SIZES_PX}) {
            const std::string size = std::to_string(sizePx) + "x" + std::to_string(sizePx);
            EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor" / size / "apps" / (name + ".png")))
                << name << " " << size;
        }
    }
}

// Docks and task switchers match a running game's window to its menu entry
// by the window's class.
TEST_F(Installed, EveryMenuEntryNamesItsGamesWindowClass) {
    ASSERT_EQ(installStatus, 0);
    for (const std::string& name : kGames) {
        std::ifstream entry(gamesDir.parent_path() / "share/applications" / (name + ".desktop"));
        ASSERT_TRUE(entry) << name;
        std::vector<std::string> classLines;
        for (std::string line; std::getline(entry, line);)
            if (line.rfind("StartupWMClass=", 0) == 0) classLines.push_back(line);
        EXPECT_EQ(classLines, std::vector<std::string>{"StartupWMClass=" + windowTitle(name)}) << name;
    }
}

// A private HOME, so that no configuration of the tester's changes how the
// games start (e.g. which sound device Allegro tries).
TEST_F(Installed, EveryInstalledGameStartsAndEndsOnEscape) {
    ASSERT_EQ(installStatus, 0);
    e2e::GameProcess::Options options;
    options.extraEnvironment = {"HOME=" + (scratch / "home").string()};
    ASSERT_EQ(kTitles.size(), kGames.size());
    for (size_t i = 0; i < kGames.size(); ++i) {
        const std::string& name = kGames[i];
        SCOPED_TRACE(name);
        e2e::XServer server;
        e2e::GameProcess process((gamesDir / name).string(), &server, options);
        Window window = process.waitForWindow(kTitles[i], 10.0);
        while (auto box = process.waitForMessageBox(kStartupBoxSeconds)) process.dismiss(*box);
        e2e::focus(server.connection(), window);
        e2e::holdKey(server.connection(), XK_Escape);
        EXPECT_TRUE(e2e::exitsCleanly(process, 5.0));
    }
}

}  // namespace
