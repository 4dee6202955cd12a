/*
 * Loads a scene holding one kinematic, weightless body with the fly camera on it, and steers it
 * with held axes, a mouse button and a key. The tests advance a set number of frames and then
 * compare the transform with the turn or distance those frames should add, so the frame counts are
 * part of the expected values.
 */
#include "engine/physics/RigidBody.h"
#include "game/play/FreeflightCamera.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

class FreeflightTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Fly", R"({"objects": [{"name": "Cam", "components": [
            {"type": "RigidBody", "useGravity": false, "isKinematic": true}, {"type": "FreeflightCamera"}]}]})");
        load("Fly");
        frames(1);
    }
    Transform& cam() { return path("Cam").transform(); }
};

TEST_F(FreeflightTest, TheBodyStopsTurningAndTheMouseLooksOnlyWithTheRightButton) {
    EXPECT_TRUE(component<RigidBody>("Cam").freezeRotation);
    input().holdAxis("Mouse X", 2.0f);
    input().holdAxis("Mouse Y", 100.0f);
    frames(1);
    EXPECT_NEAR(cam().localEulerAngles().y, 0.0f, 1e-3f);
    input().pressMouse(1, {10, 10});
    frames(1);
    // Yaw grows by axis x sensitivity a frame; the pitch stops at 89.5 however far it is pushed.
    EXPECT_NEAR(cam().localEulerAngles().y, 10.0f, 1e-2f);
    EXPECT_NEAR(component<FreeflightCamera>("Cam").rotY, 89.5f, 1e-4f);
    EXPECT_NEAR(cam().forward().y, std::sin(glm::radians(89.5f)), 1e-3f);
}

TEST_F(FreeflightTest, TheAxesFlyAlongTheViewAndLeftShiftFliesFiveTimesFaster) {
    input().holdAxis("Vertical", 1.0f);
    frames(60);
    const float normal = cam().localPosition().z;
    // One frame covers 10/60, about 0.17, so a tolerance of 0.05 catches even a single frame
    // without movement.
    EXPECT_NEAR(normal, 10.0f, 0.05f);
    input().pressKey("left-shift");
    frames(1);
    const float before = cam().localPosition().z;
    frames(60);
    EXPECT_NEAR(cam().localPosition().z - before, 50.0f, 0.05f);
    input().holdAxis("Vertical", 0.0f);
    input().holdAxis("Horizontal", -1.0f);
    input().releaseKey("left-shift");
    frames(2);
    frames(60);
    // At that speed 9.9 takes 60 of the 62 frames, which leaves two for the change of axis to take
    // hold.
    EXPECT_LT(cam().localPosition().x, -9.9f);
}

}  // namespace
}  // namespace furrow::test
