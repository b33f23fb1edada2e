#pragma once
// A Windows program's message box as Wine shows it: a dialog window of the
// program's own process, laid over its owner, whose text Wine's msgbox trace
// (WINEDEBUG=trace+msgbox) writes on the program's output as it opens.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace e2e {

// The environment entry that makes Wine write each box's text on the output.
inline constexpr const char* kWineBoxTraceEnvironment = "WINEDEBUG=-all,trace+msgbox";

// Whether the window is a box of the process: a window of its own, laid over
// its owner.
bool isWindowsBoxOf(Display* display, Window window, pid_t pid);

// The text of the box opened last, from the program's output.
std::optional<std::string> lastWindowsBoxText(const std::string& output);

}  // namespace e2e
