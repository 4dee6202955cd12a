/*
 * Checks when trigger contacts are reported, to whom and in which order. A contact is an enter
 * followed at most by one leave, heard by each side's object and by the object of the body that a
 * child collider belongs to. The tests run a scene and compare the shared journal in exact order,
 * so a repeated, missing or swapped report fails them. Changing a body's kind must not disturb a
 * contact, while deactivating a collider ends it without a leave.
 */
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace furrow::test {
namespace {

using ::testing::ElementsAre;

// A ball with a body falls through a static trigger volume onto nothing.
constexpr const char* kGateAndBall = R"(
    {"name": "Gate", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 4]}, {"type": "TriggerLog"}]},
    {"name": "Ball", "position": [0, 3, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25}, {"type": "TriggerLog"}]})";

class TriggerTest : public PhysicsFixture {};

TEST_F(TriggerTest, ABodyPassingThroughAVolumeEntersAndLeavesOnceAndBothSidesHearIt) {
    load(kGateAndBall);
    // The ball touches the gate while its centre is between y 0.75 and -0.75, and 1.5 seconds of
    // fall take it about 11 units, well past. In each pair of entries the gate comes first, as it
    // does in the scene.
    seconds(1.5f);
    EXPECT_THAT(journal, ElementsAre("Gate:enter:Ball", "Ball:enter:Gate", "Gate:leave:Ball", "Ball:leave:Gate"));
    EXPECT_LT(position("Ball").y, -1.0f);  // the trigger held nothing up
}

TEST_F(TriggerTest, AKinematicBodyHeldInAVolumeStaysInsideUntilItsTransformTakesItOut) {
    load(
        R"({"name": "Point", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "TriggerLog"}]},
            {"name": "Truck", "position": [0, 1, 0], "components": [{"type": "RigidBody", "isKinematic": true},
                                                                     {"type": "BoxCollider", "size": [1, 1, 1]}]})");
    // The contact lasts for 150 steps and must be reported on the first of them, not again on
    // later ones.
    seconds(3.0f);
    EXPECT_THAT(journal, ElementsAre("Point:enter:Truck"));
    EXPECT_FLOAT_EQ(position("Truck").y, 1.0f);  // held: no gravity, no drift
    // The truck now spans x 9.5 to 10.5 while the volume ends at 2, so the contact ends by a
    // teleport with no path between.
    object("Truck").transform().setPosition({10, 1, 0});
    frames(2);
    EXPECT_THAT(journal, ElementsAre("Point:enter:Truck", "Point:leave:Truck"));
}

TEST_F(TriggerTest, ADynamicBodyMadeKinematicInsideAVolumeGetsNoFalseLeave) {
    load(R"({"name": "Ground", "components": [{"type": "GroundCollider"}]},
            {"name": "Point", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "TriggerLog"}]},
            {"name": "Truck", "position": [0, 0.6, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [1, 1, 1]}]})");
    seconds(1.0f);
    // The truck rests at about y 0.5, deep inside a volume that reaches up to 2, so a leave or
    // second enter could come just from the switch. The switch is made in both directions, since
    // either could drop the contact and start it anew.
    component<RigidBody>("Truck").isKinematic = true;
    seconds(2.0f);
    component<RigidBody>("Truck").isKinematic = false;
    seconds(1.0f);
    EXPECT_THAT(journal, ElementsAre("Point:enter:Truck"));
}

TEST_F(TriggerTest, StaticCollidersNeverReportToEachOther) {
    load(R"({"name": "A", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerLog"}]},
            {"name": "B", "components": [{"type": "BoxCollider"}, {"type": "TriggerLog"}]},
            {"name": "C", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerLog"}]})");
    // The three colliders overlap at the origin and two are triggers; the absence of a body is
    // what keeps them silent.
    frames(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, AChildColliderReportsToItsOwnObjectAndToItsBodysObject) {
    load(R"({"name": "Field", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [6, 1, 6]}]},
            {"name": "Tractor", "position": [0, 3, 0], "components": [{"type": "RigidBody"}, {"type": "TriggerLog"}],
             "children": [{"name": "Hitch", "position": [0, 0, -1], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4]}, {"type": "TriggerLog"}]}]})");
    seconds(1.0f);
    // The hitch also leaves the field within this second, so more entries may follow. The first
    // two are what matters, and the size is asserted so that indexing them is valid.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "Hitch:enter:Field");
    EXPECT_EQ(journal[1], "Tractor:enter:Field");
}

TEST_F(TriggerTest, ACollidersPairsEndSilentlyWhenItIsDeactivatedAndBeginAgainWhenItComesBack) {
    load(
        R"({"name": "Point", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "TriggerLog"}]},
            {"name": "Truck", "position": [0, 1, 0], "components": [{"type": "RigidBody", "isKinematic": true}],
             "children": [{"name": "Bed", "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})");
    frames(2);
    // The bed is still inside the volume, so nothing but its deactivation ends the pair. The
    // truck's body stays active throughout.
    object("Truck/Bed").setActive(false);
    frames(2);
    EXPECT_THAT(journal, ElementsAre("Point:enter:Bed"));
    object("Truck/Bed").setActive(true);
    frames(2);
    EXPECT_THAT(journal, ElementsAre("Point:enter:Bed", "Point:enter:Bed"));
}

TEST_F(TriggerTest, AHandlerThatDeactivatesTheOtherSideEndsThePairWithoutALeave) {
    // The hitch's handler takes the volume out of play, as hitching does with both triggers.
    struct Hitcher : Component {
        void onTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
    };
    // The scene names this component, so it must be registered before the load, although the
    // engine was built with the registry earlier.
    registry.add<Hitcher>("Hitcher");
    // The tractor comes first, so its side of the pair hears the contact first.
    load(
        R"({"name": "Tractor", "position": [0, 0.5, 0], "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "Hitcher"}]},
            {"name": "Joint", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "TriggerLog"}]})");
    frames(3);
    EXPECT_TRUE(journal.empty());  // the volume went out of play before its side heard anything
    // An empty journal could also come from a pair that lingers unreported, so the world's own
    // count is checked too.
    EXPECT_EQ(physics->touchingPairs(), 0u);
}

TEST_F(TriggerTest, OfManyStaticVolumesOnlyThoseABodyTouchesReport) {
    // The grid is 20 by 20 with plants 2 apart, and {n} counts from 0. The plant at x 2, z 2 is
    // the second along both directions, so its number is 1 * 20 + 1 = 21, whichever direction is
    // counted first.
    std::string objects = R"({"repeat": {"count": [20, 20], "step": [[2, 0, 0], [0, 0, 2]]},
                              "object": {"name": "Plant{n}", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.5, 1, 0.5]}]}},)";
    objects +=
        R"({"name": "Tractor", "position": [2, 0.5, 2], "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [3, 1, 1]}, {"type": "TriggerLog"}]})";
    load(objects);
    frames(3);
    std::sort(journal.begin(), journal.end());
    // Tractor spans x 0.5..3.5 at z 2: plants at x 2 of row z 2 only, and not the ones at x 0 or 4.
    EXPECT_THAT(journal, ElementsAre("Tractor:enter:Plant21"));
}

}  // namespace
}  // namespace furrow::test
