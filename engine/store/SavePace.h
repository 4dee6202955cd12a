#pragma once
#include <algorithm>
#include <chrono>

namespace furrow {

// When to try again to save after a save failed (a full disk, say): soon at first, then less
// and less often, so a game that cannot save does not spend its frames trying. Real time, not
// frames: room on a disk comes back in seconds, whatever the frame rate.
class SavePace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFirstWait{500};
    static constexpr std::chrono::milliseconds kLongestWait{2000};

    // A save failed at `now`.
    void failed(Clock::time_point now) {
        wait_ = retryAt_ == Clock::time_point{} ? kFirstWait : std::min(wait_ * 2, kLongestWait);
        retryAt_ = now + wait_;
    }
    // A save reached the disk: the next failure starts the pace again.
    void succeeded() { retryAt_ = {}; }
    bool due(Clock::time_point now) const { return now >= retryAt_; }

private:
    Clock::time_point retryAt_{};
    std::chrono::milliseconds wait_{kFirstWait};
};

}  // namespace furrow
