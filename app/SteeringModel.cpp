#include "app/SteeringModel.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr double kStep = 1.0 / 60.0;
// What it learns from needs a steer and a speed worth measuring.
constexpr float kLeastSteerDegrees = 5.0f;
constexpr float kLeastSpeed = 1.0f;
// How much of each new measurement of the turn it takes in.
constexpr float kTurnLearning = 0.05f;
constexpr float kRateLearning = 0.2f;
// A steer this close to what was asked is all but there: it may be slowing into it.
constexpr float kShortOfItDegrees = 1.0f;
// What it learns stays within what any vehicle could be (a steer of degrees a second; a
// wheelbase of 0.5 to 20 m), so that one odd measure never leaves it thinking the wheel does
// nothing.
constexpr float kSlowestSteer = 20.0f, kFastestSteer = 2000.0f;
constexpr float kLeastTurn = 0.05f, kMostTurn = 2.0f;
constexpr double kKeptSeconds = 5.0;

float forwardSpeed(const AutopilotView& v) { return glm::dot(v.velocity, v.forward); }

glm::vec3 turned(const glm::vec3& d, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
}

}  // namespace

void SteeringModel::learn(const AutopilotView& before, const AutopilotView& view) {
    const double dt = view.time - before.time;
    if (dt <= 0.0) return;
    // A steer still short of what was asked moved at its full rate all the way (unless it
    // snapped through the middle, as a key that reverses does).
    const float wanted = askedAt(before.time) * view.maxSteer;
    const float moved = std::fabs(view.steer - before.steer);
    const bool shortOfIt = std::fabs(wanted - view.steer) > kShortOfItDegrees &&
                           (wanted - before.steer) * (view.steer - before.steer) > 0.0f;
    if (shortOfIt && view.steer * before.steer >= 0.0f)
        steerRate_ = std::clamp(steerRate_ + kRateLearning * (static_cast<float>(moved / dt) - steerRate_),
                                kSlowestSteer, kFastestSteer);
    const float speed = forwardSpeed(view);
    if (std::fabs(view.steer) > kLeastSteerDegrees && std::fabs(speed) > kLeastSpeed) {
        const float measured = glm::radians(view.yawRate) / (speed * std::tan(glm::radians(view.steer)));
        if (measured > 0.0f)
            turnPerMetre_ = std::clamp(turnPerMetre_ + kTurnLearning * (measured - turnPerMetre_), kLeastTurn,
                                       kMostTurn);
    }
}

void SteeringModel::asked(double time, float steer) {
    if (!asked_.empty() && asked_.back().second == steer) return;
    asked_.emplace_back(time, steer);
    while (asked_.size() > 1 && asked_[1].first < time - kKeptSeconds) asked_.pop_front();
}

float SteeringModel::askedAt(double time) const {
    float steer = 0.0f;
    for (const auto& [from, value] : asked_) {
        if (from > time) break;
        steer = value;
    }
    return steer;
}

double SteeringModel::settleSeconds(const AutopilotView& view) const { return view.maxSteer / steerRate_; }

SteeringModel::Pose SteeringModel::carry(const AutopilotView& view, double from, float next, double hold,
                                         double until) const {
    Pose pose{view.position, view.forward, view.steer};
    const float speed = forwardSpeed(view);
    for (double t = view.time; t < until; t += kStep) {
        const float wanted = (t < from ? askedAt(t) : t < from + hold ? next : 0.0f) * view.maxSteer;
        const float step = steerRate_ * static_cast<float>(kStep);
        // A key that reverses snaps the steer through the middle.
        if (wanted * pose.steer < 0.0f) pose.steer = 0.0f;
        pose.steer = std::clamp(wanted, pose.steer - step, pose.steer + step);
        const float turn = speed * std::tan(glm::radians(pose.steer)) * turnPerMetre_ * static_cast<float>(kStep);
        // Along the arc's mean heading.
        pose.position += turned(pose.forward, 0.5f * turn) * speed * static_cast<float>(kStep);
        pose.forward = turned(pose.forward, turn);
    }
    return pose;
}

}  // namespace furrow
