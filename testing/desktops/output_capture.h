#pragma once
// What a desktop's output shows, where a check must see the screen itself. On
// an X desktop the root window holds it; under Xwayland it does not (each
// window is drawn by the compositor), and the compositor's own capture tool
// is asked, where it has one.

#include <optional>

#include "window_manager.h"

namespace e2e {

// The environment variable that chooses the capture: unset, the root window;
// "none", no capture (the desktop has no tool that a check may use); else a
// command that writes the whole output as a binary PPM to standard output
// (sway's `grim -t ppm -`).
constexpr const char* kOutputCaptureVariable = "DESKTOP_OUTPUT_CAPTURE";

// The area as the output shows it, or nothing where it cannot be captured.
// A capture command that fails fails the check.
std::optional<Image> outputShot(Display* display, const ScreenArea& area);

}  // namespace e2e
