/*
 * Checks how a rigid body moves and how its simulated pose relates to the transform that the rest
 * of the engine sees. The simulation advances in steps of 0.02 seconds, while the transform shows
 * a pose interpolated between the last two steps, so many tests run an extra frame or allow a
 * tolerance before they compare positions. Control also runs the other way: setting a transform
 * teleports the body, and setting its fields changes how later steps treat it. Loading a new scene
 * within a test gives a fresh run to compare with the one before.
 */
#include "engine/core/SceneError.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace furrow::test {
namespace {

constexpr const char* kBall =
    R"({"name": "Ball", "position": [0, 10, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.5}]})";

class RigidBodyTest : public PhysicsFixture {
protected:
    RigidBody& ball() { return component<RigidBody>("Ball"); }
};

TEST_F(RigidBodyTest, GravityPullsABodyDownOnlyWhenItUsesGravity) {
    load(kBall);
    seconds(1.0f);
    // At 9.81 units a second one step covers about 0.2, so the tolerance leaves room for a shown
    // pose that lags by a step.
    EXPECT_NEAR(position("Ball").y, 10.0f - 0.5f * 9.81f, 0.2f);
    EXPECT_NEAR(ball().velocity().y, -9.81f, 0.05f);
    ball().useGravity = false;
    ball().setVelocity({0, 0, 0});
    frames(1);  // the transform shows the pose a step behind, between the last two steps
    const float y = position("Ball").y;
    seconds(1.0f);
    EXPECT_FLOAT_EQ(position("Ball").y, y);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsTheBodyWhichGoesOnFromThere) {
    load(kBall);
    seconds(0.5f);
    object("Ball").transform().setPosition({5, 20, 0});
    // One frame runs a step, yet the transform still shows the exact target, because the shown
    // pose trails the simulation.
    frames(1);
    EXPECT_NEAR(position("Ball").x, 5.0f, 1e-4f);
    EXPECT_NEAR(position("Ball").y, 20.0f, 1e-4f);
    // Half a second of fall gives -4.905, and the step just run adds 9.81 * 0.02, about 0.2. A
    // teleport that cleared the velocity would leave just that last part.
    EXPECT_NEAR(ball().velocity().y, -0.5f * 9.81f - 0.2f, 0.05f);  // still falling, as fast as before
    frames(1);
    // At about 5.1 units a second, one step lowers the ball by 0.1.
    EXPECT_NEAR(position("Ball").y, 20.0f - 0.1f, 0.01f);
}

TEST_F(RigidBodyTest, AKinematicBodyIsHeldAtRestAndFollowsItsTransformThenFallsWhenReleased) {
    load(kBall);
    seconds(0.5f);
    ball().isKinematic = true;
    frames(1);
    const glm::vec3 held = position("Ball");
    seconds(1.0f);
    // Exact equality is intended here: a held body must not drift by even a rounding error.
    EXPECT_EQ(position("Ball"), held);
    EXPECT_EQ(ball().velocity(), glm::vec3(0.0f));
    object("Ball").transform().setPosition({1, 3, 0});
    frames(2);
    EXPECT_EQ(position("Ball"), glm::vec3(1, 3, 0));
    ball().isKinematic = false;
    seconds(0.5f);
    EXPECT_LT(position("Ball").y, 2.0f);
}

TEST_F(RigidBodyTest, ABodyHeldWhileMovingBetweenStepsShowsWhereTheSimulationHoldsIt) {
    load(R"({"name": "Cart", "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}]})");
    component<RigidBody>("Cart").setVelocity({6, 0, 0});
    // Thirteen frames of 1/60 make about 0.217 seconds, or 10.8 steps, so the shown pose lies
    // between two steps when the body is made kinematic. On a step boundary, a mismatch between
    // transform and simulation could go unnoticed.
    frames(13, 1.0f / 60.0f);  // the transform now shows the cart part of a step behind
    component<RigidBody>("Cart").isKinematic = true;
    frames(2, 1.0f / 60.0f);
    const auto hit = physics->raycast({20, 0, 0}, {-1, 0, 0}, 40.0f);
    ASSERT_TRUE(hit);
    // The ray answers from the simulation and position() from the transform. The box reaches 0.5
    // from its centre, so both agree just when the hit is 0.5 ahead of the shown position.
    EXPECT_NEAR(hit->point.x, position("Cart").x + 0.5f, 1e-4f);
}

TEST_F(RigidBodyTest, AnImpulseChangesTheVelocityAtOnceAndAForceActsOverTheNextStep) {
    load(
        R"({"name": "Ball", "components": [{"type": "RigidBody", "mass": 2, "useGravity": false}, {"type": "SphereCollider"}]})");
    frames(1);
    ball().addForce({4, 0, 0}, RigidBody::ForceMode::Impulse);
    // The impulse of 4 on a mass of 2 gives 2, and it can be read before a frame has run.
    EXPECT_FLOAT_EQ(ball().velocity().x, 2.0f);
    ball().addForce({0, 0, 100});
    frames(1);
    // Force over mass times the step: 100 / 2 * 0.02 = 1.
    EXPECT_NEAR(ball().velocity().z, 100.0f / 2.0f * 0.02f, 1e-5f);
    frames(1);  // a force lasts one step
    EXPECT_NEAR(ball().velocity().z, 1.0f, 1e-5f);
}

// A plank standing with one end on a block tips off it. Given the inertia of a much shorter
// body, it tips faster than with its own (a box round its collider); a tensor that is not above
// 0 on every axis is refused in the log and the box's is used.
TEST_F(RigidBodyTest, AGivenInertiaTensorIsTheBodysOwnInsteadOfItsCollidersBox) {
    auto tipAfterHalfASecond = [&](const std::string& inertia) {
        load(R"({"name": "Block", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider"}]},
                {"name": "Plank", "position": [2.4, 1.1, 0], "components": [{"type": "RigidBody", "mass": 10)" +
             inertia + R"(}, {"type": "BoxCollider", "size": [6, 0.2, 0.4]}]})");
        // The plank spans x -0.6 to 5.4 and the block ends at 0.5, so the centre of mass at 2.4
        // overhangs by 1.9 and the plank starts to tip at once.
        seconds(0.5f);
        // The y part of the unit up vector is the cosine of the tilt. Rounding can lift it just
        // above 1, where acos would give NaN, hence the cap.
        return glm::degrees(std::acos(std::min(1.0f, object("Plank").transform().up().y)));
    };
    const float own = tipAfterHalfASecond("");
    const float light = tipAfterHalfASecond(R"(, "inertiaTensor": [0.2, 0.2, 0.2])");
    EXPECT_GT(own, 2.0f);
    EXPECT_GT(light, 1.4f * own);
    // One bad axis makes the whole tensor void: the tilt must equal that of the plank without a
    // tensor, not a mix of the two.
    EXPECT_NEAR(tipAfterHalfASecond(R"(, "inertiaTensor": [0.2, -1, 0.2])"), own, 1e-3f);
    EXPECT_TRUE(engine->log().seen(
        "RigidBody of Plank: inertiaTensor must be above 0 on every axis; using the colliders' box"));
}

TEST_F(RigidBodyTest, FrozenRotationKeepsTheBodyFromTurning) {
    load(kBall);
    ball().freezeRotation = true;
    frames(1);
    ball().setAngularVelocity({0, 3, 0});
    seconds(1.0f);
    EXPECT_EQ(ball().angularVelocity(), glm::vec3(0.0f));
    // A free ball at 3 radians a second would have turned by about 172 degrees by now, so an
    // unchanged forward axis shows that the spin never reached the pose.
    EXPECT_NEAR(object("Ball").transform().forward().z, 1.0f, 1e-6f);
}

TEST_F(RigidBodyTest, BetweenStepsTheTransformShowsTheInterpolatedPoseWithoutDisturbingTheSimulation) {
    // At 60 frames a second over 50 steps, every frame advances the same, no frame stands still.
    load(R"({"name": "Cart", "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}]})");
    component<RigidBody>("Cart").setVelocity({6, 0, 0});
    // These frames let the interpolation get two steps to work between before the measuring
    // starts.
    frames(12, 1.0f / 60.0f);
    float last = position("Cart").x;
    for (int i = 0; i < 30; ++i) {
        frames(1, 1.0f / 60.0f);
        // The cart covers 6 / 60 = 0.1 in a frame. Showing raw step poses would give 0.12 on most
        // frames and 0 on the others.
        EXPECT_NEAR(position("Cart").x - last, 0.1f, 1e-4f) << i;
        last = position("Cart").x;
    }
    // The simulation itself ran as at 50 frames a second: the shown pose did not feed back.
    load(kBall);
    // This makes 60 frames, the same simulated second as the 50 frames of the second run.
    seconds(1.0f, 1.0f / 60.0f);
    const glm::vec3 at60 = position("Ball");
    load(kBall);
    seconds(1.0f);
    EXPECT_NEAR(glm::distance(at60, position("Ball")), 0.0f, 1e-4f);
}

TEST_F(RigidBodyTest, ABodyAtRestSleepsAndWakesWhenTheStaticColliderUnderItMovesAway) {
    load(R"({"name": "Lift", "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
            {"name": "Crate", "position": [0, 1, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})");
    seconds(4.0f);
    // Sleep is the precondition of what follows: a crate still awake would fall anyway and prove
    // nothing about waking.
    ASSERT_TRUE(component<RigidBody>("Crate").isSleeping());
    const float resting = position("Crate").y;
    // The crate itself is not touched. Without a wake-up caused by the lift's move it would stay
    // asleep in mid-air.
    object("Lift").transform().setPosition({10, 0, 0});
    seconds(1.0f);
    EXPECT_FALSE(component<RigidBody>("Crate").isSleeping());
    EXPECT_LT(position("Crate").y, resting - 2.0f);
}

TEST_F(RigidBodyTest, ChangingTheCentreOfMassLeavesTheObjectWhereItIs) {
    load(
        std::string(kFlatGround) +
        R"(,{"name": "Crate", "position": [0, 0.5, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})");
    seconds(1.0f);
    const glm::vec3 before = position("Crate");
    // If the object's position were taken from the centre of mass without allowing for the offset,
    // the crate would jump by 0.4 here.
    component<RigidBody>("Crate").centerOfMass = {0, -0.4f, 0};
    frames(1);
    EXPECT_NEAR(glm::distance(position("Crate"), before), 0.0f, 1e-3f);
}

TEST_F(RigidBodyTest, AColliderReparentedUnderABodyRidesWithIt) {
    load(R"({"name": "Tractor", "position": [0, 10, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
            {"name": "Cultivator", "position": [0, 10, -3], "components": [{"type": "BoxCollider", "size": [2, 0.5, 1]}]})");
    frames(1);
    EXPECT_EQ(component<Collider>("Cultivator").attachedRigidbody(), nullptr);
    object("Cultivator").transform().setParent(&object("Tractor").transform());
    seconds(1.0f);
    // The object's path changes with its parent, so the old name no longer finds it at the top
    // level.
    EXPECT_EQ(component<Collider>("Tractor/Cultivator").attachedRigidbody(), &component<RigidBody>("Tractor"));
    // Both objects started at height 10. Equal heights after a second of falling show that the new
    // parent kept the collider's world height and now carries it along.
    EXPECT_NEAR(position("Tractor/Cultivator").y, position("Tractor").y, 1e-3f);
    const auto hit = physics->raycast(position("Tractor/Cultivator") + glm::vec3(0, 5, 0), {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &object("Tractor/Cultivator"));
}

TEST_F(RigidBodyTest, ASceneLoadedAgainRunsAsItDidTheFirstTime) {
    // A vehicle driving a curve and a ball bouncing off it: anything left of the first run would show.
    const std::string scene =
        std::string(kFlatGround) + "," + testVehicle("Car", {0, 0.8f, 0}) +
        R"(,{"name": "Ball", "position": [0, 3, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.5}]})";
    glm::vec3 first[2];
    for (int run = 0; run < 2; ++run) {
        load(scene);
        component<WheelCollider>("Car/Wheels/RL").motorTorque = 300.0f;
        component<WheelCollider>("Car/Wheels/FL").steerAngle = 10.0f;
        seconds(3.0f);
        const glm::vec3 now[2] = {position("Car"), position("Ball")};
        // The first run has nothing to compare with, as the array is still unset. The loop
        // condition skips the check then, and the copy below fills the array for the second run.
        for (int i = 0; i < 2 && run == 1; ++i) EXPECT_NEAR(glm::distance(now[i], first[i]), 0.0f, 1e-5f) << i;
        std::copy(now, now + 2, first);
    }
}

TEST_F(RigidBodyTest, AHeightGridWithRaggedRowsIsRefusedWithItsPlace) {
    writeFile(
        dir / "Bad.json",
        R"({"objects": [{"name": "Hill", "components": [{"type": "GroundCollider", "heights": [[0, 1, 2], [0, 1]]}]}]})");
    try {
        engine->scenes().loadNow("Bad");
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        // Indices in the path count from 0, so heights/1 is the second row. The first row sets the
        // expected width of 3.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("/objects/0/components/0/heights/1"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("every row needs 3 heights"));
    }
}

}  // namespace
}  // namespace furrow::test
