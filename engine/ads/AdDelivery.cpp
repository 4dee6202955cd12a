#include "engine/ads/AdDelivery.h"

#include <algorithm>

#include "engine/core/GameTime.h"

namespace furrow {

// So that, for example, 90 frames of 1/60 s end a 1.5 s delay.
static constexpr double kTolerance = 1e-6;

void AdDelivery::after(double seconds, const Token& owner, std::function<void()> callback) {
    pending_.push_back({time_.unscaledTime + seconds, round_, owner, std::move(callback)});
}

void AdDelivery::takeInput() {
    ++round_;
    // Taken out first: a callback may ask for more, which wait for a later frame.
    std::vector<Pending> due;
    auto ready = [this](const Pending& p) { return p.round < round_ && p.due <= time_.unscaledTime + kTolerance; };
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(due), ready);
    std::erase_if(pending_, [&](const Pending& p) { return ready(p) || p.owner.expired(); });
    for (Pending& p : due)
        if (!p.owner.expired()) p.callback();
}

}  // namespace furrow
