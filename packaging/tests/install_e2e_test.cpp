// Installs the games into a temporary prefix and starts the installed programs.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "x_session.h"

namespace {

namespace fs = std::filesystem;

struct InstalledGame {
    const char* name;
    const char* windowTitle;
    int startupBoxes;  // message boxes shown before play, e.g. for a missing sound device
};

const InstalledGame kGames[] = {
    {"ridgewalk", "Ridgewalk", 0},
    {"raymaze", "Raymaze", 0},
    {"quipsnap", "Quipsnap", 2},
    {"hopscorch", "Hopscorch", 0},
};

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = fs::temp_directory_path() / ("games-install-" + std::to_string(getpid()));
        std::string command = "cmake --install '" BUILD_DIR "' --prefix '" + prefix.string() + "' >/dev/null";
        installStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    static inline fs::path prefix;
    static inline int installStatus = -1;
};

TEST_F(Installed, EveryGameHasItsProgramMenuEntryAndIcons) {
    ASSERT_EQ(installStatus, 0);
    for (const InstalledGame& game : kGames) {
        std::string name = game.name;
        EXPECT_EQ(access((prefix / "bin" / name).c_str(), X_OK), 0) << name;
        EXPECT_TRUE(fs::exists(prefix / "share/applications" / (name + ".desktop"))) << name;
        for (const char* size : {"48x48", "128x128"})
            EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor" / size / "apps" / (name + ".png")))
                << name << " " << size;
    }
}

TEST_F(Installed, EveryInstalledGameStartsAndEndsOnEscape) {
    ASSERT_EQ(installStatus, 0);
    for (const InstalledGame& game : kGames) {
        SCOPED_TRACE(game.name);
        e2e::XServer server;
        e2e::GameProcess process((prefix / "bin" / game.name).string(), &server);
        for (int box = 0; box < game.startupBoxes; ++box) {
            auto shown = process.waitForMessageBox(10.0);
            ASSERT_TRUE(shown.has_value());
            process.dismiss(*shown);
        }
        Window window = process.waitForWindow(game.windowTitle, 10.0);
        e2e::focus(server.connection(), window);
        e2e::holdKey(server.connection(), XK_Escape);
        EXPECT_TRUE(e2e::exitsCleanly(process, 5.0));
    }
}

}  // namespace
