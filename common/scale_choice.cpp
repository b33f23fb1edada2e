/*
 * Turns the player's and the desktop's settings into a window scale. A desktop setting that is
 * absent or does not parse gives way to the next one, and the result is lowered to fit only when
 * both desktop dimensions are known.
 */
#include "scale_choice.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "frame.h"

namespace {

std::optional<int> wholeNumberOfAtLeastOne(const std::string& text) {
    // strtol alone would accept signs, leading spaces and trailing text.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || value < kMinScale) return std::nullopt;
    // Capped while still a long, so that narrowing to int cannot overflow; 100 gives 8.
    return static_cast<int>(std::min<long>(value, kMaxScale));
}

// Xft.dpi may be written with a fraction ("96.0", "144.5").
std::optional<int> scaleOfDpi(const std::string& text) {
    char* end = nullptr;
    const double dpi = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || *end != '\0' || !std::isfinite(dpi) || dpi <= 0) return std::nullopt;
    // 144 dpi is 1.5 and gives 2; 120 dpi is 1.25 and gives 1.
    const double scale = std::round(dpi / kUnscaledDotsPerInch);
    return static_cast<int>(std::clamp(scale, double{kMinScale}, double{kMaxScale}));
}

int desktopScale(const ScaleSources& sources) {
    if (sources.gdkScale)
        if (std::optional<int> scale = wholeNumberOfAtLeastOne(*sources.gdkScale)) return *scale;
    if (sources.xftDpi)
        if (std::optional<int> scale = scaleOfDpi(*sources.xftDpi)) return *scale;
    return kMinScale;
}

}  // namespace

ScaleChoice chooseWindowScale(const ScaleSources& sources) {
    ScaleChoice choice;
    choice.wantedScale = sources.requested ? *sources.requested : desktopScale(sources);
    choice.scale = choice.wantedScale;
    if (sources.desktopWidthPx && sources.desktopHeightPx) {
        // On 2560x1440 the height left is 1376, which fits scale 2; without the title bar's room
        // it would be 3.
        const int fitting = largestScaleFitting(*sources.desktopWidthPx, *sources.desktopHeightPx - kTitleBarRoomPx);
        choice.scale = std::min(choice.scale, fitting);
    }
    return choice;
}

int largestScaleFitting(int screenWidthPx, int screenHeightPx) {
    return std::max(kMinScale, std::min(screenWidthPx / kFrameWidthPx, screenHeightPx / kFrameHeightPx));
}
