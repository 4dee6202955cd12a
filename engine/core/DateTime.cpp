/*
 * Converts times between UTC and the zone the C library knows, and packs a time with its kind into
 * 64 bits. Ticks hold the wall-clock reading for a local time, and a local time is packed as its
 * UTC instant, so unpacking it in another zone gives that zone's reading of the same instant.
 */
#include "engine/core/DateTime.h"

#include <ctime>

namespace furrow {

namespace {

// The top two bits hold the kind, which leaves the lower 62 for the ticks.
constexpr std::uint64_t kUtcMark = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = kUtcMark - 1;

// Whole seconds since 1970, rounded down.
std::time_t unixSeconds(std::int64_t ticks) {
    const std::int64_t since = ticks - DateTime::kUnixEpochTicks;
    const std::int64_t seconds = since / TimeSpan::kTicksPerSecond;
    // Division truncates towards zero, so one tick before 1970 gives 0 with a negative remainder
    // and is corrected to -1.
    return static_cast<std::time_t>(since % TimeSpan::kTicksPerSecond < 0 ? seconds - 1 : seconds);
}

// The zone's offset from UTC, in seconds, at the UTC instant `utc`; 0 where the C library cannot tell.
long offsetAtUtc(std::time_t utc) {
    std::tm tm{};
    return localtime_r(&utc, &tm) ? tm.tm_gmtoff : 0;
}

// The offset that holds for a wall-clock time `wall` (its fields read as if UTC).
long offsetAtLocal(std::time_t wall) {
    std::tm tm{};
    if (!gmtime_r(&wall, &tm)) return 0;
    // Lets mktime decide whether daylight saving applies at that time.
    tm.tm_isdst = -1;
    return mktime(&tm) == static_cast<std::time_t>(-1) ? 0 : tm.tm_gmtoff;
}

}  // namespace

DateTime DateTime::local(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm applies no zone, so the ticks keep the fields as given. It also carries excess days
    // over: 31 April becomes 1 May.
    return DateTime(DateTime::kUnixEpochTicks + static_cast<std::int64_t>(timegm(&tm)) * TimeSpan::kTicksPerSecond,
                    Kind::Local);
}

DateTime DateTime::toUniversalTime() const {
    // An unspecified time is taken as local here, but as UTC in toLocalTime(). At two hours ahead
    // of UTC, 14:00 local becomes 12:00.
    if (kind_ == Kind::Utc) return *this;
    return DateTime(ticks_ - offsetAtLocal(unixSeconds(ticks_)) * TimeSpan::kTicksPerSecond, Kind::Utc);
}

DateTime DateTime::toLocalTime() const {
    if (kind_ == Kind::Local) return *this;
    return DateTime(ticks_ + offsetAtUtc(unixSeconds(ticks_)) * TimeSpan::kTicksPerSecond, Kind::Local);
}

std::int64_t DateTime::toBinary() const {
    switch (kind_) {
        case Kind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcMark);
        case Kind::Local:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(toUniversalTime().ticks_) | kLocalMark);
        case Kind::Unspecified: break;
    }
    return ticks_;
}

DateTime DateTime::fromBinary(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    switch (bits >> 62) {
        case 0: return DateTime(ticks, Kind::Unspecified);
        case 1: return DateTime(ticks, Kind::Utc);
        // The local mark gives 2 here; the ticks are a UTC instant and are converted back.
        default: return DateTime(ticks, Kind::Utc).toLocalTime();
    }
}

}  // namespace furrow
