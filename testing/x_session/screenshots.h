#pragma once
// Pictures of a game's window, taken from its X server; compared by picture.h.

// gtest first: Xlib defines macros (None, Bool, Status) that clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <optional>

#include "picture.h"

namespace e2e {

// The frame, kFrameWidthPx by kFrameHeightPx, at the window's top left.
Image screenshot(Display* display, Window window);
// What the window shows in an area of that size, at its top left or from
// xPx across.
Image screenshot(Display* display, Window window, int widthPx, int heightPx, int xPx = 0);
// What the window shows in an area of that size, at its top left or at
// (xPx, yPx); nothing where the window cannot show it now (unmapped, or
// smaller than the area, as while a game switches screens).
std::optional<Image> screenshotIfShown(Display* display, Window window, int widthPx, int heightPx, int xPx = 0,
                                       int yPx = 0);
// Screenshots until one satisfies the check; returns the last one taken.
Image waitForScreen(Display* display, Window window, const std::function<bool(const Image&)>& check,
                    double timeoutSeconds);
// Waits until the window shows exactly the expected picture, and compares the last shot with it.
::testing::AssertionResult screenBecomes(Display* display, Window window, const Image& expected, double timeoutSeconds);

}  // namespace e2e
