#include "tiling_window_manager.h"

#include <stdlib.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "window_manager.h"

namespace e2e {
namespace {

// Its first line marks the format, which i3 would otherwise convert from an
// older one, adding a bar. The font is the X server's own fixed one: the
// harness's server has no other.
constexpr const char* kConfig = "# i3 config file (v4)\nfont fixed\n";

std::string writeConfig() {
    std::string directory = freshDirectory("tiling-window-manager");
    std::ofstream(directory + "/config") << kConfig;
    return directory;
}

}  // namespace

TilingWindowManager::TilingWindowManager(const XServer& server) : configDirectory_(writeConfig()) {
    const std::string config = configDirectory_ + "/config";
    try {
        pid_ = startWindowManager(server, "i3", [&] {
            // Its socket and logs in its own directory, not the user's.
            setenv("XDG_RUNTIME_DIR", configDirectory_.c_str(), 1);
            execlp("i3", "i3", "-c", config.c_str(), static_cast<char*>(nullptr));
        });
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(configDirectory_, ignored);
        throw;
    }
}

TilingWindowManager::~TilingWindowManager() {
    killAndReap(pid_, SIGTERM);
    std::error_code ignored;
    std::filesystem::remove_all(configDirectory_, ignored);
}

}  // namespace e2e
