#include "desktop_values.h"

#include <cstddef>

namespace {

constexpr int kLongFormatBits = 32;
constexpr unsigned long kLow32Bits = 0xFFFFFFFFUL;
constexpr std::size_t kValuesPerArea = 4;

// Within [0, limit], in a width that cannot overflow.
bool within(long long value, long long limit) { return value >= 0 && value <= limit; }

}  // namespace

std::vector<long> checkedLongs(const PropertyReply& reply, unsigned long type) {
    if (reply.type != type || reply.format != kLongFormatBits || reply.bytesLeft != 0) return {};
    std::vector<long> values;
    values.reserve(reply.values.size());
    for (long value : reply.values) values.push_back(static_cast<long>(static_cast<unsigned long>(value) & kLow32Bits));
    return values;
}

std::optional<ScreenRect> currentWorkArea(const std::vector<long>& areas, const std::vector<long>& currentDesktop,
                                          const ScreenRect& root) {
    if (areas.empty() || areas.size() % kValuesPerArea != 0 || currentDesktop.size() > 1) return std::nullopt;
    const long desktop = currentDesktop.empty() ? 0 : currentDesktop[0];
    if (desktop < 0 || static_cast<std::size_t>(desktop) >= areas.size() / kValuesPerArea) return std::nullopt;
    const auto first = areas.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(desktop) * kValuesPerArea);
    const long long x = first[0];
    const long long y = first[1];
    const long long width = first[2];
    const long long height = first[3];
    if (width <= 0 || height <= 0 || !within(x, root.width) || !within(y, root.height) ||
        !within(x + width, root.width) || !within(y + height, root.height))
        return std::nullopt;
    return ScreenRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}
