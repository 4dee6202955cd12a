/*
 * Gathers frame times into windows of twelve and moves the scale once per full window, by the
 * median. climbed_ carries a climb over to the next window, which decides whether that step could
 * be afforded.
 */
#include "engine/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

float snapped(float scale) {
    const float steps = std::round(scale / RenderScale::kStep);
    return std::clamp(steps * RenderScale::kStep, RenderScale::kLowest, RenderScale::kHighest);
}

}  // namespace

void RenderScale::fix(std::optional<float> scale) {
    fixed_ = scale.has_value();
    forget();
    if (scale) scale_ = std::clamp(*scale, kLowest, kHighest);
}

void RenderScale::forget() {
    window_.clear();
    climbed_ = false;
    overran_ = kHighest + kStep;
    wait_ = 0;
    nextWait_ = kFirstWait;
}

void RenderScale::frameTook(double seconds, double budget) {
    if (fixed_ || seconds > kStall || budget <= 0.0) return;
    window_.push_back(seconds);
    if (window_.size() < static_cast<size_t>(kWindow)) return;
    std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
    const double median = window_[kWindow / 2];
    window_.clear();
    if (wait_ > 0) --wait_;
    // While a step is barred, steps below it may still be tried.
    const bool tryable = wait_ == 0 || snapped(scale_ + kStep) < overran_;
    const bool justClimbed = climbed_;
    climbed_ = false;
    if (median > 0.9 * budget) {
        drop(median, budget, justClimbed);
    } else if (median < 0.7 * budget || tryable) {
        climb();
    }
}

void RenderScale::drop(double median, double budget, bool justClimbed) {
    if (justClimbed) {
        // The step just climbed to cannot be afforded: leave it alone, longer if it failed before.
        nextWait_ = scale_ == overran_ ? std::min(nextWait_ * 2, 16 * kFirstWait) : kFirstWait;
        overran_ = scale_;
        wait_ = nextWait_;
    }
    // The pixels drawn go with the square of the scale; aim a little under the budget.
    const float wanted = scale_ * static_cast<float>(std::sqrt(0.8 * budget / median));
    // With a budget of 16 ms and a median of 20 ms at scale 1, wanted is sqrt(0.64) = 0.8. The
    // drop is at least one step, short of the lowest scale.
    scale_ = snapped(std::min(wanted, scale_ - kStep));
}

void RenderScale::climb() {
    const float before = scale_;
    scale_ = snapped(scale_ + kStep);
    climbed_ = scale_ != before;
}

}  // namespace furrow
