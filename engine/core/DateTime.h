#pragma once
#include <cstdint>

#include "engine/core/FieldCodec.h"
#include "engine/core/TimeSpan.h"

namespace furrow {

// A point in time: 100-nanosecond ticks since 00:00 on 1 January of year 1, marked as local,
// UTC or unspecified. Its packed 64-bit form keeps the ticks in bits 0 to 61 and the mark in
// bits 62 and 63 (00 unspecified, 01 UTC, 10 local); a local time is packed as the same
// instant in UTC, so a packed time unpacks to the right instant in whatever zone reads it.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    // 00:00 on 1 January 1970, in ticks.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
    // A local wall-clock time (the zone decides the instant).
    static DateTime local(int year, int month, int day, int hour, int minute, int second);

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr Kind kind() const { return kind_; }
    // An unspecified time converts as if it were the other kind, as the platform does.
    DateTime toUniversalTime() const;
    DateTime toLocalTime() const;

    std::int64_t toBinary() const;
    static DateTime fromBinary(std::int64_t packed);

    // The ticks between the two, whatever their marks.
    constexpr TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks(), kind_); }
    constexpr bool operator==(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

// Its packed form.
template <>
struct FieldCodec<DateTime> {
    static void write(FieldWriter w, const DateTime& t) { w.integer(t.toBinary()); }
};

}  // namespace furrow
