#include "engine/physics/CharacterJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace furrow::test {
namespace {

// A tractor held kinematic and led by its transform, and a trolley behind it on the ground.
constexpr const char* kTowing = R"(
    {"name": "Ground", "components": [{"type": "GroundCollider"}]},
    {"name": "Tractor", "position": [0, 0.5, 0], "components": [{"type": "RigidBody", "mass": 2000, "isKinematic": true}, {"type": "BoxCollider", "size": [1.5, 1, 3]}]},
    {"name": "Trolley", "position": [0, 0.5, -3.5], "components": [{"type": "RigidBody", "mass": 300}, {"type": "BoxCollider", "size": [1.5, 1, 2]}]})";

class CharacterJointTest : public PhysicsFixture {
protected:
    glm::vec3 hitchOnTrolley() { return object("Trolley").transform().transformPoint({0, 0, 1.6f}); }
    glm::vec3 hitchOnTractor() { return object("Tractor").transform().transformPoint({0, 0, -1.9f}); }
    void drive(float metres) {
        for (int i = 0; i < 100; ++i) {
            Transform& t = object("Tractor").transform();
            t.setPosition(t.position() + glm::vec3(0, 0, metres / 100));
            frames(1);
        }
    }
};

TEST_F(CharacterJointTest, AJointAddedAtRunTimeCouplesTheTrolleyWhichThenFollowsTheTractor) {
    load(kTowing);
    frames(5);
    auto& joint = object("Trolley").addComponent<CharacterJoint>();
    joint.anchor = {0, 0, 1.6f};
    joint.connectedBody = &component<RigidBody>("Tractor");
    joint.autoConfigureConnectedAnchor = false;
    joint.connectedAnchor = {0, 0, -1.9f};
    frames(1);
    EXPECT_TRUE(joint.formed());
    drive(5.0f);
    EXPECT_GT(position("Trolley").z, 0.5f);
    EXPECT_LT(glm::distance(hitchOnTrolley(), hitchOnTractor()), 0.05f);
}

TEST_F(CharacterJointTest, AnAutoConfiguredJointHoldsTheBodiesAsTheyStoodAndSaysWhere) {
    load(kTowing);
    frames(5);
    auto& joint = object("Trolley").addComponent<CharacterJoint>();
    joint.anchor = {0, 0, 1.6f};
    joint.connectedBody = &component<RigidBody>("Tractor");
    frames(1);
    EXPECT_NEAR(joint.connectedAnchor.z, -1.9f, 0.01f);
    const float gap = glm::distance(position("Trolley"), position("Tractor"));
    drive(4.0f);
    EXPECT_NEAR(glm::distance(position("Trolley"), position("Tractor")), gap, 0.05f);
}

TEST_F(CharacterJointTest, WithoutAConnectedBodyTheJointPinsTheObjectToTheWorldAndDisablingItLetsGo) {
    load(R"({"name": "Lamp", "position": [0, 5, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.2},
                                                                  {"type": "CharacterJoint", "anchor": [0, 1, 0]}]})");
    seconds(2.0f);
    EXPECT_NEAR(glm::distance(object("Lamp").transform().transformPoint({0, 1, 0}), glm::vec3(0, 6, 0)), 0.0f, 0.02f);
    component<CharacterJoint>("Lamp").setEnabled(false);
    seconds(1.0f);
    EXPECT_LT(position("Lamp").y, 2.0f);
}

}  // namespace
}  // namespace furrow::test
