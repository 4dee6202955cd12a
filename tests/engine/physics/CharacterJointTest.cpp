#include <algorithm>
#include <cmath>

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
    load(
        R"({"name": "Lamp", "position": [0, 5, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.2},
                                                                  {"type": "CharacterJoint", "anchor": [0, 1, 0]}]})");
    seconds(2.0f);
    EXPECT_NEAR(glm::distance(object("Lamp").transform().transformPoint({0, 1, 0}), glm::vec3(0, 6, 0)), 0.0f, 0.02f);
    component<CharacterJoint>("Lamp").setEnabled(false);
    seconds(1.0f);
    EXPECT_LT(position("Lamp").y, 2.0f);
}

// A bar pinned to the world at its front, spun about one of its axes, stops at that axis' limit
// (or, where that turn is free, turns on past a right angle).
TEST_F(CharacterJointTest, TheLimitsBoundTheTurnAboutEachAxisAndOnlyThatOne) {
    struct Case {
        const char* limits;
        glm::vec3 spin;  // in the bar's own axes
        glm::vec3 axis;  // the bar's axis whose turn is measured: where its forward or up axis ends
        float limit;
    } cases[] = {
        {R"("swingLimit": [30, 180])", {0, 2, 0}, {0, 0, 1}, 30.0f},  // yaw: forward swings about up
        {R"("swingLimit": [180, 20])", {2, 0, 0}, {0, 0, 1}, 20.0f},  // pitch: forward swings about side
        {R"("twistLimit": 15)", {0, 0, 2}, {0, 1, 0}, 15.0f},         // roll: up twists about forward
        {R"("swingLimit": [60, 20])", {0, 2, 0}, {0, 0, 1}, 60.0f},   // each swing by its own limit
        {R"("swingLimit": [60, 20])", {0, 0, 2}, {0, 1, 0}, 0.0f},    // the twist left free
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limits);
        load(std::string(
                 R"({"name": "Bar", "position": [0, 5, 0], "components": [{"type": "RigidBody", "useGravity": false},
                 {"type": "BoxCollider", "size": [0.4, 0.4, 2]}, {"type": "CharacterJoint", "anchor": [0, 0, 1], )") +
             c.limits + "}]}");
        frames(2);
        const Transform& bar = object("Bar").transform();
        component<RigidBody>("Bar").setAngularVelocity(bar.rotation() * c.spin);
        float widest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            frames(1);
            widest = std::max(
                widest, glm::degrees(std::acos(std::clamp(glm::dot(bar.rotation() * c.axis, c.axis), -1.0f, 1.0f))));
        }
        if (c.limit > 0.0f) {
            EXPECT_NEAR(widest, c.limit, 3.0f);
        } else {
            EXPECT_GT(widest, 90.0f);
        }
    }
}

}  // namespace
}  // namespace furrow::test
