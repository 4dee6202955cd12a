#include "app/AutopilotSight.h"

namespace furrow {

namespace {

constexpr double kTimeTolerance = 1e-6;

}  // namespace

glm::vec3 AutopilotView::aimFrom(const glm::vec3& from) const {
    if (!laneDirection) return aim;
    const glm::vec3& d = *laneDirection;
    return lanePoint + d * (glm::dot(from - lanePoint, d) + glm::dot(aim - position, d));
}

bool AutopilotSight::ready() const {
    return !views_.empty() && views_.back().time - views_.front().time + kTimeTolerance >= reaction_;
}

void AutopilotSight::see(const AutopilotView& view) {
    views_.push_back(view);
    // Keep the newest view at least `reaction_` old, and none older.
    while (views_.size() > 1 && views_[1].time <= view.time - reaction_ + kTimeTolerance) views_.pop_front();
}

}  // namespace furrow
