#pragma once
#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/FieldCodec.h"

namespace furrow {

// A duration in 100-nanosecond ticks, the unit of the packed date-time.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan fromSeconds(double seconds);
    static constexpr TimeSpan fromMinutes(std::int64_t minutes) { return TimeSpan(minutes * 60 * kTicksPerSecond); }

    constexpr std::int64_t ticks() const { return ticks_; }
    // [-][d.]hh:mm:ss[.fffffff]: the day count only from a whole day on, the seven fraction
    // digits only when there is a fraction of a second.
    std::string text() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// Its text form.
template <>
struct FieldCodec<TimeSpan> {
    static void write(FieldWriter w, const TimeSpan& span) { w.string(span.text()); }
};

}  // namespace furrow
