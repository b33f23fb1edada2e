#pragma once
// The programs the smoke checks run and how each starts: the build's own or,
// where DESKTOP_SMOKE_WINDOWS_BUILD names a Windows build tree, its .exe
// files under Wine, all in one prefix of the run's own (wine_prefix.h).

#include <memory>
#include <string>

#include "wine_prefix.h"
#include "x_session.h"

namespace e2e {

class SmokePrograms {
public:
    virtual ~SmokePrograms() = default;

    // The program of the game whose Linux program the build made at that path.
    virtual std::string program(const std::string& linuxProgram) const = 0;
    virtual GameProcess::Options options(const std::string& arguments, Sound sound) const = 0;

    // The desktop at double dpi, back as it was when the returned object goes.
    virtual std::shared_ptr<void> doubleDpi() const = 0;

    // The Windows build tree and the prefix its programs run in, or nulls.
    virtual const std::string* windowsBuild() const { return nullptr; }
    virtual const WinePrefix* winePrefix() const { return nullptr; }
};

// The run's programs, for the desktop's server; made at the first call.
const SmokePrograms& smokePrograms(XServer& desktop);

}  // namespace e2e
