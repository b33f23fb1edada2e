#include "screenshots.h"

#include <X11/Xutil.h>

#include <cstdint>
#include <utility>

#include "frame.h"
#include "waiting.h"

namespace e2e {

Image screenshot(Display* display, Window window) { return screenshot(display, window, kFrameWidthPx, kFrameHeightPx); }

Image screenshot(Display* display, Window window, int widthPx, int heightPx) {
    std::optional<Image> image = screenshotIfShown(display, window, widthPx, heightPx);
    if (!image) fail("XGetImage failed");
    return std::move(*image);
}

std::optional<Image> screenshotIfShown(Display* display, Window window, int widthPx, int heightPx) {
    XImage* shot = XGetImage(display, window, 0, 0, widthPx, heightPx, AllPlanes, ZPixmap);
    if (shot == nullptr) return std::nullopt;
    Image image{widthPx, heightPx, {}};
    image.pixels.reserve(static_cast<size_t>(widthPx) * heightPx);
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < widthPx; ++x)
            image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, x, y)) & 0xffffffu);
    XDestroyImage(shot);
    return image;
}

Image waitForScreen(Display* display, Window window, const std::function<bool(const Image&)>& check,
                    double timeoutSeconds) {
    auto start = Clock::now();
    Image image = screenshot(display, window);
    while (!check(image) && secondsSince(start) < timeoutSeconds) {
        sleepSeconds(kPollIntervalSeconds);
        image = screenshot(display, window);
    }
    return image;
}

::testing::AssertionResult screenBecomes(Display* display, Window window, const Image& expected,
                                         double timeoutSeconds) {
    return samePicture(waitForScreen(
                           display, window, [&](const Image& shot) { return shot == expected; }, timeoutSeconds),
                       expected);
}

}  // namespace e2e
