#pragma once
// The programs an end-to-end run starts: the build's own or, where the run's
// E2E_WINDOWS_BUILD names a Windows build tree (scripts/build-windows's), that
// tree's program of the same name (BUILD/bin/GAME.exe) under Wine, all in one
// prefix of the run's own, made at the first start.

#include <optional>
#include <string>

#include "game_process.h"
#include "wine_prefix.h"

namespace e2e {

constexpr const char* kWindowsBuildVariable = "E2E_WINDOWS_BUILD";

// The Windows build tree the run tests, if any.
std::optional<std::string> windowsBuild();

// The run's prefix, made on that server at the first call.
const WinePrefix& runsWinePrefix(XServer* server);

struct ProgramStart {
    std::string program;
    GameProcess::Options options;
};

// How to start the build's program at that path with those options: as it
// is, or the Windows build's program of its name under Wine.
ProgramStart programUnderTest(const std::string& program, XServer* server, GameProcess::Options options = {});

}  // namespace e2e
