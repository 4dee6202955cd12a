#include <algorithm>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/game/tasks/FarmFixture.h"

namespace furrow::test {
namespace {

// A towing vehicle, held (kinematic, no gravity) like one at a loading point: child 0 "Cab" with
// the beacon shown on coupling at its child 3, child 1 the towing point 2.2 behind (tagged
// "TruckJoint", on the "Hitch" layer), child 2 its body.
std::string truck(const std::string& name, glm::vec3 at, float yaw) {
    return R"({"name": ")" + name + R"(", "position": )" + vec(at) + R"(, "rotation": [0, )" + std::to_string(yaw) +
           R"(, 0],
        "components": [{"type": "RigidBody", "mass": 1000, "isKinematic": true, "useGravity": false}],
        "children": [{"name": "Cab", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "Beacon", "active": false}]},
                     {"name": "Towing Point", "tag": "TruckJoint", "position": [0, 0, -2.2],
                      "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.5, 0.5, 0.5], "layer": "Hitch"}]},
                     {"name": "Body", "components": [{"type": "BoxCollider", "size": [1.6, 1, 3.6]}]}]})";
}

// A standing trolley (kinematic) whose wheels the scene turns, to hang 3.6 behind the truck's
// origin; the truck stands ahead of it, a spare truck beside it, both facing away.
const std::string kYard = std::string(R"({"objects": [)") + kFlatGround + R"(,
    {"name": "Trolley", "position": [0, 0.6, 0], "components": [
        {"type": "RigidBody", "mass": 500, "isKinematic": true},
        {"type": "BoxCollider", "size": [1.6, 0.4, 3], "layer": "Hitch"},
        {"type": "TruckJoint", "trolleyWheels": ["Trolley/WheelL", "Trolley/WheelR"], "jointPosition": [0, 0, -3.6]}],
     "children": [{"name": "WheelL", "rotation": [0, 20, 0]}, {"name": "WheelR", "rotation": [0, 20, 0]}]},)" +
                          truck("Truck", {0, 1, 4.5f}, 0.0f) + "," + truck("Spare", {4, 0.6f, 0}, 90.0f) + "]}";

class CouplingTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Yard", kYard);
        load("Yard");
        frames(1);
    }
    float wheelTurn() { return path("Trolley/WheelL").transform().localEulerAngles().y; }
    void turnWheel() { path("Trolley/WheelL").transform().setLocalEulerAngles({0, 15, 0}); }
    // Backs a held truck slowly (0.6 units a second) towards `to`, where its towing point is
    // inside the trolley, until it gets there or a coupling sets it free: moving a held body
    // faster would hand it that speed when it is freed.
    void backInto(const std::string& name, glm::vec3 to) {
        Transform& t = path(name).transform();
        const RigidBody& held = component<RigidBody>(name);
        for (int i = 0; i < 1000 && held.isKinematic && glm::distance(t.position(), to) > 1e-4f; ++i) {
            const glm::vec3 d = to - t.position();
            t.setPosition(t.position() + d * std::min(1.0f, 0.01f / glm::length(d)));
            frames(1);
        }
        frames(2);
    }
    void coupleTruck() { backInto("Truck", {0, 1, 3.5f}); }
};

TEST_F(CouplingTest, UntilCoupledTheTrolleysWheelsAreHeldStraightEveryFrame) {
    EXPECT_NEAR(wheelTurn(), 0.0f, 1e-4f);
    turnWheel();
    frames(1);
    EXPECT_NEAR(wheelTurn(), 0.0f, 1e-4f);
    coupleTruck();
    turnWheel();
    frames(3);
    EXPECT_NEAR(wheelTurn(), 15.0f, 1e-3f);
}

TEST_F(CouplingTest, TheTowingPointTiesTheTrolleyToTheTruckAndSetsTheTruckFree) {
    coupleTruck();
    EXPECT_TRUE(engine->log().seen("Joint"));
    CharacterJoint& joint = component<CharacterJoint>("Trolley");
    RigidBody& truckBody = component<RigidBody>("Truck");
    EXPECT_EQ(joint.connectedBody, &truckBody);
    EXPECT_FALSE(joint.autoConfigureConnectedAnchor);
    EXPECT_EQ(joint.connectedAnchor, glm::vec3(0, 0, -3.6f));
    EXPECT_EQ(joint.anchor, glm::vec3(0.0f));
    EXPECT_TRUE(joint.formed());
    EXPECT_FALSE(component<RigidBody>("Trolley").isKinematic);
    EXPECT_FALSE(truckBody.isKinematic);
    EXPECT_TRUE(truckBody.useGravity);
    EXPECT_TRUE(path("Truck/Cab/Beacon").activeSelf());
    EXPECT_EQ(store->getInt("NextTarget"), 1);
    // Released, the truck settles on the ground with the trolley hanging at the joint position.
    seconds(2.0f);
    EXPECT_LT(path("Truck").transform().position().y, 0.6f);
    const glm::vec3 pin = path("Truck").transform().transformPoint({0, 0, -3.6f});
    EXPECT_LT(glm::distance(path("Trolley").transform().position(), pin), 0.05f);
}

TEST_F(CouplingTest, ACoupledTrolleyIgnoresAnotherTowingPoint) {
    coupleTruck();
    seconds(1.0f);
    backInto("Spare", {3, 0.6f, 0});
    size_t joints = 0;
    for (const auto& c : path("Trolley").components()) joints += dynamic_cast<CharacterJoint*>(c.get()) ? 1 : 0;
    EXPECT_EQ(joints, 1u);
    EXPECT_EQ(store->getInt("NextTarget"), 1);
    EXPECT_FALSE(path("Spare/Cab/Beacon").activeSelf());
}

}  // namespace
}  // namespace furrow::test
