#pragma once
// The stand-in window manager (stand_in_window_manager.cpp) on a harness X
// server: it holds every map request, as openbox may while it starts, or
// refuses fullscreen or sets broken frame extents, as a window manager may, so that a test meets that case
// every time.

#include <sys/types.h>

#include "x_session.h"

namespace e2e {

enum class HeldMaps {
    UntilFrameExtentsAsked,  // mapped once a _NET_REQUEST_FRAME_EXTENTS for the window comes
    Forever,
    NoneAndFullscreenRefused,  // mapped at once; fullscreen listed in _NET_SUPPORTED, never given
    NoneAndShortFrameExtents,  // mapped at once, with a _NET_FRAME_EXTENTS of two values
};

// Runs from the moment the constructor returns (its check window named on
// the root) until the destructor ends it by its pid. One that does not start
// throws.
class StandInWindowManager {
public:
    StandInWindowManager(const XServer& server, HeldMaps maps);
    ~StandInWindowManager();
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;

private:
    pid_t pid_ = -1;
};

// Whether the stand-in holds a window's map request now: its program waits
// inside set_gfx_mode.
bool holdsAMap(Display* display);

}  // namespace e2e
