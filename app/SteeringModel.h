#pragma once
#include <deque>
#include <utility>

#include <glm/glm.hpp>

#include "app/AutopilotSight.h"

namespace furrow {

// A careful driver's feel for the vehicle, learnt as it drives: how fast the steer follows what
// it asks of it (a key eases the wheel round; a finger turns it at once), and how sharply a steer
// turns the vehicle at its speed. With it the driver carries what it saw a moment ago on to now,
// through the steer it asked for since, and judges what a change will do before making it.
class SteeringModel {
public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        float steer = 0.0f;  // degrees at the steered wheels
    };

    // Learns from two views in turn.
    void learn(const AutopilotView& before, const AutopilotView& view);
    // The steer (-1 full left to +1 full right) asked for from `time` on.
    void asked(double time, float steer);
    // Forgets what was asked (a new scene); what it learnt of the vehicles it keeps.
    void forget() { asked_.clear(); }

    // Where the vehicle of `view` stands at `until`: with the steer asked for since the view,
    // then from `from` on `next` for `hold` seconds, and none after, at the speed seen.
    Pose carry(const AutopilotView& view, double from, float next, double hold, double until) const;
    // How long the steer takes to come back from full lock.
    double settleSeconds(const AutopilotView& view) const;

private:
    float askedAt(double time) const;

    // Degrees a second the steer moves towards what is asked; the turn, in radians a metre, for
    // each unit of the steer angle's tangent (one over the wheelbase, for a plain vehicle).
    float steerRate_ = 60.0f;
    float turnPerMetre_ = 0.35f;
    std::deque<std::pair<double, float>> asked_;
};

}  // namespace furrow
