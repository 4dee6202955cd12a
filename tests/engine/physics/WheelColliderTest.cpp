/*
 * Drives a simulated four-wheeled car over flat or broken ground and compares what its
 * WheelColliders report with hand-worked physics. The tests load a scene, let the springs settle,
 * write torque, brake or steering straight into the wheels' public fields, and step time with
 * seconds(). Results come back two ways, from the body's velocity and position and from rpm() and
 * getGroundHit() on the wheels, and the two must agree. Settling comes first because loads and
 * positions are still moving just after a load.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace furrow::test {
namespace {

// The expected load and acceleration are worked out from this, so it has to agree with the mass of
// the body that testVehicle builds.
constexpr float kMass = 1000.0f;

class WheelColliderTest : public PhysicsFixture {
protected:
    // A comma is put between ground and car but none before extra, so extra has to bring its own
    // leading comma.
    void place(const std::string& extra = "", const std::string& ground = kFlatGround) {
        load(std::string(ground) + "," + testVehicle("Car", {0, 0.8f, 0}) + extra);
        seconds(2.0f);  // settled on its springs
    }
    WheelCollider& wheel(const char* name) { return component<WheelCollider>(std::string("Car/Wheels/") + name); }
    void forEachWheel(const std::function<void(WheelCollider&)>& f) {
        for (const char* n : {"FL", "FR", "RL", "RR"}) f(wheel(n));
    }
    RigidBody& body() { return component<RigidBody>("Car"); }
    glm::vec3 forward() { return object("Car").transform().forward(); }
};

TEST_F(WheelColliderTest, TheWheelsCarryTheBodyOnTheGroundTheyReport) {
    place();
    float load = 0.0f;
    forEachWheel([&](WheelCollider& w) {
        WheelHit hit;
        ASSERT_TRUE(w.getGroundHit(hit));
        EXPECT_TRUE(w.isGrounded());
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_EQ(hit.collider, &component<Collider>("Ground"));
        load += hit.force;
    });
    // The four wheels together hold up the weight, 1000 * 9.81 = 9810, give or take 2 percent
    // (about 196).
    EXPECT_NEAR(load, kMass * 9.81f, 0.02f * kMass * 9.81f);
    EXPECT_NEAR(body().velocity().y, 0.0f, 1e-3f);
}

TEST_F(WheelColliderTest, MotorTorqueRollsTheVehicleForwardOrBackWithTheWheelsTurningAtGroundSpeed) {
    for (float torque : {400.0f, -400.0f}) {
        // Loaded again for each torque, so the second run also starts at rest and z measures the
        // distance covered.
        place();
        wheel("RL").motorTorque = wheel("RR").motorTorque = torque;
        seconds(2.0f);
        const float speed = glm::dot(body().velocity(), forward());
        // The product is positive only if speed and torque have the same sign, which covers both
        // directions in one check.
        EXPECT_GT(speed * torque, 0.0f);
        // Two driven wheels of radius 0.4 push with 400 / 0.4 = 1000 each, so 2000 on a mass of
        // 1000 gives an acceleration of 2, and 0.5 * 2 * 2 * 2 = 4 metres in two seconds.
        const float accel = 2 * 400.0f / 0.4f / kMass;
        EXPECT_NEAR(std::fabs(position("Car").z), 0.5f * accel * 2.0f * 2.0f, 0.6f);
        // Rolling without slip: rpm is the ground speed over the circumference.
        forEachWheel([&](WheelCollider& w) { EXPECT_NEAR(w.rpm(), speed / (2 * 3.14159265f * 0.4f) * 60.0f, 0.5f); });
        EXPECT_NEAR(position("Car").x, 0.0f, 1e-3f);  // straight
    }
}

TEST_F(WheelColliderTest, APositiveSteerAngleTurnsRight) {
    place();
    wheel("FL").steerAngle = wheel("FR").steerAngle = 20.0f;
    wheel("RL").motorTorque = wheel("RR").motorTorque = 400.0f;
    seconds(3.0f);
    EXPECT_GT(position("Car").x, 0.5f);
    EXPECT_GT(forward().x, 0.2f);
}

TEST_F(WheelColliderTest, ABrakedVehicleComesToRestWithItsWheelsAtExactlyZeroAndNoCreep) {
    place();
    body().setVelocity(forward() * 4.0f);
    forEachWheel([](WheelCollider& w) { w.brakeTorque = 150.0f; });
    seconds(4.0f);
    // Compared exactly, without a tolerance: a brake that only hunted around zero would leave a
    // small rpm here.
    forEachWheel([](WheelCollider& w) { EXPECT_EQ(w.rpm(), 0.0f); });
    const glm::vec3 stopped = position("Car");
    // The car must have travelled while slowing down, not stopped dead on the spot.
    EXPECT_GT(stopped.z, 2.0f);
    seconds(3.0f);
    EXPECT_NEAR(glm::distance(position("Car"), stopped), 0.0f, 1e-4f);
    EXPECT_TRUE(body().isSleeping());
    forEachWheel([](WheelCollider& w) {
        EXPECT_EQ(w.rpm(), 0.0f);
        EXPECT_TRUE(w.isGrounded());
    });
    // Let go, and it rolls again when pushed.
    forEachWheel([](WheelCollider& w) { w.brakeTorque = 0.0f; });
    // The body was asleep a moment ago, so writing the torque field has to be enough to set it
    // moving again.
    wheel("RL").motorTorque = wheel("RR").motorTorque = 400.0f;
    seconds(1.0f);
    EXPECT_GT(wheel("RL").rpm(), 10.0f);
}

// The ground ends under the front right wheel: a slab for the rear and a strip for the front left.
constexpr const char* kEdge = R"(
    {"name": "Back", "position": [0, -0.5, -49.5], "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
    {"name": "Left", "position": [-49.6, -0.5, 50.5], "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]})";

TEST_F(WheelColliderTest, AWheelInTheAirReportsNoContactSpinsOnItsOwnAndTheVehicleDoesNotTurn) {
    // Back covers z up to 0.5 and Left covers x up to 0.4 beyond that, both with their tops at y =
    // 0. That leaves no ground where x is over 0.4 and z over 0.5, which is where the front right
    // wheel hangs.
    place("", kEdge);
    WheelHit hit;
    // Given a value beforehand, so the zero below shows that a miss clears the hit and does not
    // just leave it alone.
    hit.force = 1.0f;
    EXPECT_FALSE(wheel("FR").getGroundHit(hit));
    EXPECT_FALSE(wheel("FR").isGrounded());
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.force, 0.0f);
    EXPECT_EQ(hit.point, glm::vec3(0.0f));
    for (const char* n : {"FL", "RL", "RR"}) EXPECT_TRUE(wheel(n).isGrounded()) << n;
    seconds(1.0f);  // down on three wheels
    const glm::vec3 heading = forward();
    const glm::vec3 at = position("Car");
    wheel("FR").motorTorque = 100.0f;  // nothing to push on
    seconds(1.0f);
    EXPECT_GT(wheel("FR").rpm(), 100.0f);
    EXPECT_NEAR(wheel("FL").rpm(), 0.0f, 0.1f);
    seconds(2.0f);
    // Rounding can push the dot product of two unit vectors slightly above 1, where acos gives
    // NaN, hence the min.
    EXPECT_NEAR(glm::degrees(std::acos(std::min(1.0f, glm::dot(heading, forward())))), 0.0f, 0.1f);
    EXPECT_NEAR(glm::distance(position("Car"), at), 0.0f, 5e-3f);
}

TEST_F(WheelColliderTest, SidewaysSlipIsTheSpeedAcrossTheTyreSoToedWheelsSlipWhileTheOthersRollClean) {
    // Two light trailing wheels toed in by a degree, barely carrying any load.
    load(std::string(kFlatGround) + "," + testVehicle("Car", {0, 0.8f, 0}));
    std::vector<WheelCollider*> toed;
    for (float side : {-1.0f, 1.0f}) {
        GameObject& mark = engine->world().createObject(side < 0 ? "MarkL" : "MarkR", &object("Car").transform());
        mark.transform().setLocalPosition({0.8f * side, -0.25f, -2.0f});
        WheelCollider& w = mark.addComponent<WheelCollider>();
        w.radius = 0.3f;
        w.spring = 400.0f;
        w.damper = 40.0f;
        // The left wheel gets +1 degree and the right one -1. As a positive angle turns right,
        // both point inwards, and their sideways pushes oppose each other.
        w.steerAngle = -side;
        toed.push_back(&w);
    }
    seconds(1.0f);
    body().setVelocity(forward() * 5.0f);
    seconds(0.5f);
    const float speed = glm::length(body().velocity());
    for (WheelCollider* w : toed) {
        WheelHit hit;
        ASSERT_TRUE(w->getGroundHit(hit));
        // At a speed of 5 the slip is about 5 * sin(1 degree) = 0.087. The absolute value is taken
        // because the two wheels slip in opposite directions.
        EXPECT_NEAR(std::fabs(hit.sidewaysSlip), speed * std::sin(glm::radians(1.0f)), 0.005f);
        EXPECT_LT(hit.force, 100.0f);
    }
    forEachWheel([](WheelCollider& w) {
        WheelHit h;
        ASSERT_TRUE(w.getGroundHit(h));
        EXPECT_LT(std::fabs(h.sidewaysSlip), 1e-3f);
    });
}

}  // namespace
}  // namespace furrow::test
