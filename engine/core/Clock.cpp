/*
 * Gives the time in UTC from a fixed start plus unscaled frame time, or from the system's clock,
 * with the adjustable offset added to both.
 */
#include "engine/core/Clock.h"

#include <chrono>

#include "engine/core/GameTime.h"

namespace furrow {

DateTime Clock::utcNow() const {
    // `time_` is set whenever `start_` is.
    if (start_) return *start_ + TimeSpan::fromSeconds(time_->unscaledTime) + offset_;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>>(
            since);
    return DateTime(DateTime::kUnixEpochTicks + ticks.count(), DateTime::Kind::Utc) + offset_;
}

}  // namespace furrow
