#pragma once
// What the tests of a game on a desktop share: the game started with
// arguments, the desktop's X resources, its way of closing a window, whether a
// window fills the screen and whether it shows the frame at double scale.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "frame.h"
#include "x_session.h"

namespace e2e {

// The program started with arguments: the harness starts a prefix and the
// program (with Wine's loader between them, windows_programs.h), so a shell
// puts the arguments after both.
GameProcess::Options withArguments(const std::string& arguments, Sound sound = Sound::SilentDevice);

// The program started once with arguments, returned ready for input
// (startUntilReady).
ReadyGame startUntilReady(const std::string& program, XServer* server, const std::string& arguments,
                          const std::string& title, double timeoutSeconds);

// Merges X resources ("Xft.dpi: 192") into the desktop's, as a desktop
// setting them does.
void mergeResources(const std::string& display, const std::string& resources);

// The frame a game that stands still while idle shows once it has settled:
// the same over a span longer than a logic tick, so that a frame caught
// between two ticks of a fall is not taken for a settled one. The span is a
// check that the frame does not change. A game that never settles fails the
// test. The frame is the area of that size at the window's top left or from
// xPx across, as where fullscreen centres it.
Image settledFrame(Display* display, Window window, double timeoutSeconds, int widthPx = kFrameWidthPx,
                   int heightPx = kFrameHeightPx, int xPx = 0);
// The frame a test compares: the settled one of a game that stands still
// while idle, else the one shown now.
Image comparableFrame(Display* display, Window window, bool standsStill, double timeoutSeconds,
                      int widthPx = kFrameWidthPx, int heightPx = kFrameHeightPx, int xPx = 0);

// Whether each block of scale x scale pixels is one colour. Across a row
// that always holds; down the rows only in a frame that stands still, since a
// shot may come between the copies of a block's lines.
::testing::AssertionResult inSharpBlocks(const Image& shot, int scale, bool rowsToo);

// Whether the window is twice the frame's size and shows the frame in sharp
// 2x2 blocks, as at a desktop's double scale.
::testing::AssertionResult twiceTheFrameInSharpBlocks(Display* display, Window window, bool standsStill,
                                                      double timeoutSeconds);

// The desktop's X resources (the root's RESOURCE_MANAGER) as they are now,
// put back when this goes, so that a test's mergeResources ends with it.
class KeptResources {
public:
    explicit KeptResources(Display* display);
    ~KeptResources();
    KeptResources(const KeptResources&) = delete;
    KeptResources& operator=(const KeptResources&) = delete;

private:
    Display* display_;
    std::optional<std::string> resources_;
};

// Closes the window as the desktop's own close does: through the window
// manager's _NET_CLOSE_WINDOW where it lists that in _NET_SUPPORTED, as a
// task list asks it, else by the WM_DELETE_WINDOW its close button sends.
void closeAsTheDesktopDoes(Display* display, Window window);

// Whether some window covers the whole screen.
bool someWindowFillsTheScreen(Display* display);

}  // namespace e2e
