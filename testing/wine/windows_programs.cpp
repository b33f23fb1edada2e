#include "windows_programs.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace e2e {

std::optional<std::string> windowsBuild() {
    const char* build = std::getenv(kWindowsBuildVariable);
    if (build == nullptr || *build == '\0') return std::nullopt;
    return std::filesystem::absolute(build);
}

const WinePrefix& runsWinePrefix(XServer* server) {
    static const std::unique_ptr<WinePrefix> prefix = std::make_unique<WinePrefix>(server);
    return *prefix;
}

ProgramStart programUnderTest(const std::string& program, XServer* server, GameProcess::Options options) {
    const std::optional<std::string> build = windowsBuild();
    if (!build) return {program, std::move(options)};
    const std::string game = std::filesystem::path(program).filename();
    return {*build + "/bin/" + game + ".exe", runsWinePrefix(server).underWine(std::move(options))};
}

}  // namespace e2e
