#include "wine_prefix.h"

#include <cstdlib>
#include <filesystem>

#include "waiting.h"
#include "windows_message_box.h"

namespace e2e {
namespace {

// Debian's 64-bit Wine keeps its programs out of PATH.
constexpr const char* kWineLoader = "/usr/lib/wine/wine64";
constexpr const char* kWineServer = "/usr/lib/wine/wineserver";
// A fresh prefix's first boot took up to 9 s on two idle cores.
constexpr double kBootSeconds = 120.0;
// No Mono and no Gecko: Wine would offer to download them, and a prefix
// without them set aside would be brought up to date at every start.
constexpr const char* kNoDownloads = "WINEDLLOVERRIDES=mscoree,mshtml=";
// Under faketime, files' times stay real: Wine takes a prefix whose files
// seem to have changed for one to bring up to date, at every start.
constexpr const char* kRealFileTimes = "NO_FAKE_STAT=1";
constexpr const char* kDpiKey = R"(HKCU\Control Panel\Desktop)";

}  // namespace

WinePrefix::WinePrefix(XServer* server) : server_(server) {
    char pathTemplate[] = "/tmp/wine-prefix-XXXXXX";
    if (mkdtemp(pathTemplate) == nullptr) fail("mkdtemp failed");
    path_ = pathTemplate;
    if (run("wineboot", "--init", kBootSeconds) != 0) fail("wineboot did not make the prefix " + path_);
}

WinePrefix::~WinePrefix() {
    const std::string stop = "WINEPREFIX=" + path_ + " " + kWineServer + " -k 2>/dev/null";
    (void)std::system(stop.c_str());
    std::filesystem::remove_all(path_);
}

GameProcess::Options WinePrefix::underWine(GameProcess::Options options) const {
    options.extraEnvironment.insert(options.extraEnvironment.end(),
                                    {"WINEPREFIX=" + path_, kWineBoxTraceEnvironment, kNoDownloads, kRealFileTimes});
    options.commandPrefix.emplace_back(kWineLoader);
    return options;
}

int WinePrefix::run(const std::string& program, const std::string& arguments, double timeoutSeconds) const {
    GameProcess process(program, server_,
                        underWine({.extraEnvironment = {},
                                   .commandPrefix = {"sh", "-c", "exec \"$0\" \"$@\" " + arguments},
                                   .sound = Sound::SilentDevice}));
    const ExitResult result = process.waitForExit(timeoutSeconds);
    if (!result.exited) fail(program + " " + arguments + " did not end; output: " + process.output());
    return result.status;
}

void WinePrefix::setLogPixels(int dpi) const {
    const std::string arguments =
        std::string("add '") + kDpiKey + "' /v LogPixels /t REG_DWORD /d " + std::to_string(dpi) + " /f";
    if (run("reg", arguments) != 0) fail("reg could not set LogPixels to " + std::to_string(dpi));
}

}  // namespace e2e
