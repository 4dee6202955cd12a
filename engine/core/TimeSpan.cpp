/*
 * Turns seconds into ticks, rounding to the nearest, and writes a span as text by dividing its
 * magnitude and putting the sign in front.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

namespace furrow {

namespace {

// Pads with zeros on the left; a longer number is kept whole.
std::string digits(std::uint64_t value, size_t width) {
    std::string s = std::to_string(value);
    return std::string(s.size() < width ? width - s.size() : 0, '0') + s;
}

}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) { return TimeSpan(std::llround(seconds * kTicksPerSecond)); }

std::string TimeSpan::text() const {
    // The magnitude as unsigned, so that the most negative span has one too.
    const std::uint64_t all = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t perSecond = kTicksPerSecond, fraction = all % perSecond, seconds = all / perSecond;
    const std::uint64_t days = seconds / 86400;
    std::string s = ticks_ < 0 ? "-" : "";
    if (days > 0) s += std::to_string(days) + ".";
    // For example, -900,005,000,000 ticks are 90,000.5 s, one day and 3,600.5 s over:
    // "-1.01:00:00.5000000".
    s += digits(seconds / 3600 % 24, 2) + ":" + digits(seconds / 60 % 60, 2) + ":" + digits(seconds % 60, 2);
    if (fraction > 0) s += "." + digits(fraction, 7);
    return s;
}

}  // namespace furrow
