#pragma once
// A tiling window manager (i3) on a harness X server, as a player who lives
// by the keyboard runs it: it tiles ordinary windows across the screen and
// floats fixed-size ones, like the games' windows, above every tiled one.

#include <sys/types.h>

#include <string>

#include "x_session.h"

namespace e2e {

// i3 with a configuration of its own (no bar, no keys, no start-up programs),
// managing windows from the moment the constructor returns (its check window
// named on the root) until the destructor ends it by its pid. One that does
// not start throws.
class TilingWindowManager {
public:
    explicit TilingWindowManager(const XServer& server);
    ~TilingWindowManager();
    TilingWindowManager(const TilingWindowManager&) = delete;
    TilingWindowManager& operator=(const TilingWindowManager&) = delete;

private:
    std::string configDirectory_;
    pid_t pid_ = -1;
};

}  // namespace e2e
