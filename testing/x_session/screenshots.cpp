#include "screenshots.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "frame.h"
#include "waiting.h"

namespace e2e {

Image screenshot(Display* display, Window window) { return screenshot(display, window, kFrameWidthPx, kFrameHeightPx); }

Image screenshot(Display* display, Window window, int widthPx, int heightPx, int xPx) {
    std::optional<Image> image = screenshotIfShown(display, window, widthPx, heightPx, xPx);
    if (!image) fail("XGetImage failed");
    return std::move(*image);
}

std::optional<Image> screenshotIfShown(Display* display, Window window, int widthPx, int heightPx, int xPx, int yPx) {
    XImage* shot = XGetImage(display, window, xPx, yPx, static_cast<unsigned>(widthPx), static_cast<unsigned>(heightPx),
                             AllPlanes, ZPixmap);
    if (shot == nullptr) return std::nullopt;
    Image image{widthPx, heightPx, {}};
    image.pixels.reserve(static_cast<size_t>(widthPx) * heightPx);
    // The harness's servers keep 24-bit colour in 32-bit pixels of this
    // machine's byte order: read straight from the rows, many times faster
    // than a call per pixel, which a test polling several windows feels.
    constexpr int kNativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    const bool nativeWords = shot->bits_per_pixel == 32 && shot->byte_order == kNativeOrder;
    for (int y = 0; y < heightPx; ++y) {
        // Rows may be padded, so the step is bytes_per_line and not four times the width: at 5120
        // bytes a line, row 2 starts at byte 10240.
        const char* row = shot->data + static_cast<std::ptrdiff_t>(y) * shot->bytes_per_line;
        for (int x = 0; x < widthPx; ++x) {
            std::uint32_t pixel = 0;
            if (nativeWords)
                std::memcpy(&pixel, row + 4 * static_cast<std::ptrdiff_t>(x), sizeof pixel);
            else
                pixel = static_cast<std::uint32_t>(XGetPixel(shot, x, y));
            // The top byte is no colour and could differ between equal pictures: 0xff102030 is
            // stored as 0x102030.
            image.pixels.push_back(pixel & 0xffffffu);
        }
    }
    XDestroyImage(shot);
    return image;
}

Image waitForScreen(Display* display, Window window, const std::function<bool(const Image&)>& check,
                    double timeoutSeconds) {
    auto start = Clock::now();
    Image image = screenshot(display, window);
    // The first shot is checked before the clock, so a timeout of 0 still tests one picture.
    while (!check(image) && secondsSince(start) < timeoutSeconds) {
        sleepSeconds(kPollIntervalSeconds);
        image = screenshot(display, window);
    }
    // After a timeout this picture fails the check, so callers must test it again, as
    // screenBecomes does by comparing it.
    return image;
}

::testing::AssertionResult screenBecomes(Display* display, Window window, const Image& expected,
                                         double timeoutSeconds) {
    const auto showsExpected = [&](const Image& shot) { return shot == expected; };
    return samePicture(waitForScreen(display, window, showsExpected, timeoutSeconds), expected);
}

}  // namespace e2e
