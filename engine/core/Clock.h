#pragma once
#include <optional>

#include "engine/core/DateTime.h"

namespace furrow {

struct GameTime;

// The time of day as the game reads it: the system's clock, or a start that advances with the
// unscaled frame time, which keeps a headless run deterministic.
class Clock {
public:
    // The system's clock.
    Clock() = default;
    // From `start` on, advancing with `time`'s unscaled seconds.
    Clock(DateTime start, const GameTime& time) : start_(start.toUniversalTime()), time_(&time) {}

    DateTime utcNow() const;
    DateTime now() const { return utcNow().toLocalTime(); }
    // Moves the clock by `by` from now on, as a player who sets the device's clock does.
    void adjust(TimeSpan by) { offset_ = offset_ + by; }

private:
    std::optional<DateTime> start_;
    const GameTime* time_ = nullptr;
    TimeSpan offset_;
};

}  // namespace furrow
