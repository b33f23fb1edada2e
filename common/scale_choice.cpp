#include "scale_choice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>

#include "frame.h"

namespace {

// Parsed alike in every locale: the game's keyboard sets the player's, in
// which "192.0" may not be a number.
std::optional<int> wholeNumberOfAtLeastOne(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone beyond any integer ask for the largest scale too.
    if (error == std::errc::result_out_of_range) return kMaxScale;
    if (error != std::errc() || value < kMinScale) return std::nullopt;
    return static_cast<int>(std::min<long long>(value, kMaxScale));
}

// Xft.dpi may be written with a fraction ("96.0", "144.5"): a plain decimal
// number and nothing around it, read in the classic locale (a stream, since
// not every C++ library has from_chars for double).
std::optional<double> decimalNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.-eE") == 0) return std::nullopt;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
}

std::optional<int> scaleOfDpi(const std::string& text) {
    const std::optional<double> number = decimalNumber(text);
    if (!number) return std::nullopt;
    const double dpi = *number;
    if (!std::isfinite(dpi) || dpi <= 0) return std::nullopt;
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
        const int fitting = largestScaleFitting(*sources.desktopWidthPx, *sources.desktopHeightPx - kTitleBarRoomPx);
        choice.scale = std::min(choice.scale, fitting);
        choice.frameFits = *sources.desktopWidthPx >= kFrameWidthPx && *sources.desktopHeightPx >= kFrameHeightPx;
    }
    return choice;
}

int largestScaleFitting(int screenWidthPx, int screenHeightPx) {
    return std::max(kMinScale, std::min(screenWidthPx / kFrameWidthPx, screenHeightPx / kFrameHeightPx));
}
