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
    window_.clear();
    if (scale) scale_ = std::clamp(*scale, kLowest, kHighest);
}

void RenderScale::frameTook(double seconds, double budget) {
    if (fixed_ || seconds > kStall || budget <= 0.0) return;
    window_.push_back(seconds);
    if (window_.size() < static_cast<size_t>(kWindow)) return;
    std::nth_element(window_.begin(), window_.begin() + kWindow / 2, window_.end());
    const double median = window_[kWindow / 2];
    window_.clear();
    if (median > 0.9 * budget) {
        // The pixels drawn go with the square of the scale; aim a little under the budget.
        const float wanted = scale_ * static_cast<float>(std::sqrt(0.8 * budget / median));
        scale_ = snapped(std::min(wanted, scale_ - kStep));
    } else if (median < 0.7 * budget) {
        scale_ = snapped(scale_ + kStep);
    }
}

}  // namespace furrow
