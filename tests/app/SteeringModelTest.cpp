#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "app/SteeringModel.h"

namespace furrow {
namespace {

// A plain vehicle of its own feel: its steer follows what is asked at `rate` degrees a second
// and turns it by `turn` radians a metre for each unit of the steer's tangent.
struct Vehicle {
    float rate, turn;
    AutopilotView view;

    void step(float asked, double dt) {
        const float wanted = asked * view.maxSteer, most = rate * static_cast<float>(dt);
        view.steer = std::clamp(wanted, view.steer - most, view.steer + most);
        const float speed = glm::length(view.velocity);
        const float yaw = speed * std::tan(glm::radians(view.steer)) * turn;  // radians a second
        const float heading = std::atan2(view.forward.x, view.forward.z) + yaw * static_cast<float>(dt);
        view.forward = {std::sin(heading), 0.0f, std::cos(heading)};
        view.position += view.forward * speed * static_cast<float>(dt);
        view.velocity = view.forward * speed;
        view.yawRate = glm::degrees(yaw);
        view.time += dt;
    }
};

// Having driven a while, the driver's feel for a vehicle (learnt from what it saw, with a
// first guess far from it) carries a view seen 0.3 s ago on through the steer it asked for since
// and the steer it means to give next, to where the vehicle really gets.
TEST(SteeringModel, ItLearnsAVehiclesFeelAndCarriesWhatItSawOnToWhereTheVehicleGets) {
    struct Case {
        const char* what;
        float rate, turn;
    } cases[] = {{"a quick steer, a long wheelbase", 150.0f, 0.25f}, {"a slow steer, a short wheelbase", 40.0f, 0.5f}};
    for (const Case& c : cases) {
        SteeringModel model;
        Vehicle real{c.rate, c.turn, {}};
        real.view.velocity = {0.0f, 0.0f, 6.0f};
        const double dt = 1.0 / 60.0;
        // Right, straight, left and right again, a quarter of a second at a time.
        const std::vector<float> plan = {1, 1, 0, 0, -1, -1, -1, 0, 1, 0, 1, 1, 0, -1, 0, 0, 1, 1, 1, 0};
        std::vector<AutopilotView> seen;
        for (size_t step = 0; step < plan.size() * 15; ++step) {
            const float asked = plan[step / 15];
            model.asked(real.view.time, asked);
            const AutopilotView before = real.view;
            real.step(asked, dt);
            model.learn(before, real.view);
            seen.push_back(real.view);
        }
        // From the view of 0.3 s ago: on through what was asked since, then right for 0.25 s.
        const AutopilotView& old = seen[seen.size() - 1 - 18];
        const double now = real.view.time;
        const SteeringModel::Pose carried = model.carry(old, now, 1.0f, 0.25, now + 1.0);
        for (int step = 0; step < 60; ++step) real.step(step < 15 ? 1.0f : 0.0f, dt);
        EXPECT_LT(glm::length(carried.position - real.view.position), 0.3f) << c.what;
        EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, glm::dot(carried.forward, real.view.forward)))), 2.0f)
            << c.what;
    }
}

// A wheel that barely answers for a while (held back, a finger slipping) slows what the model
// expects of it, but never so far that a turn seems to do nothing: it would then never turn.
TEST(SteeringModel, AWheelThatBarelyAnswersForAWhileStillSeemsToTurnTheVehicle) {
    SteeringModel model;
    Vehicle creeping{3.0f, 0.4f, {}};
    creeping.view.velocity = {0.0f, 0.0f, 5.0f};
    for (int step = 0; step < 600; ++step) {
        model.asked(creeping.view.time, 1.0f);
        const AutopilotView before = creeping.view;
        creeping.step(1.0f, 1.0 / 60.0);
        model.learn(before, creeping.view);
    }
    AutopilotView straight = creeping.view;
    straight.steer = 0.0f;
    straight.yawRate = 0.0f;
    const double now = straight.time;
    const SteeringModel::Pose turned = model.carry(straight, now, 1.0f, 0.25, now + 1.0);
    const SteeringModel::Pose ahead = model.carry(straight, now, 0.0f, 0.25, now + 1.0);
    EXPECT_GT(glm::degrees(std::acos(std::min(1.0f, glm::dot(turned.forward, ahead.forward)))), 1.0f);
}

}  // namespace
}  // namespace furrow
