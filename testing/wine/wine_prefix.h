#pragma once
// A Wine prefix of the test run's own, made once with wineboot in a temporary
// folder on the run's X server and ended with its wineserver: the Windows
// programs of a run all start in it, under Debian's 64-bit Wine.

#include <string>

#include "game_process.h"

namespace e2e {

class WinePrefix {
public:
    static constexpr double kRunSeconds = 60.0;

    // Made and booted on the server's display; a prefix that does not boot
    // fails the test.
    explicit WinePrefix(XServer* server);
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Drive C: as a folder of this machine.
    std::string driveC() const { return path_ + "/drive_c"; }

    // The options with which a Windows program (a path of this machine)
    // starts in the prefix: Wine's loader right before it, after what the
    // options start it under, and its message boxes traced
    // (windows_message_box.h).
    GameProcess::Options underWine(GameProcess::Options options) const;

    // Runs a Windows program with its arguments to its end; its exit status,
    // or a failed test when it does not end in time.
    int run(const std::string& program, const std::string& arguments, double timeoutSeconds = kRunSeconds) const;

    // The dots per inch that Windows programs scale by: Wine's LogPixels.
    void setLogPixels(int dpi) const;

private:
    XServer* server_;
    std::string path_;
};

}  // namespace e2e
