/*
 * Checks that colliders on the "Hitch" layer exchange contact reports with one another and not
 * with the other layers tried here, and that a collider without a stated layer is on "Default".
 * The contact tests load a small JSON scene, step the engine and compare the journal filled by the
 * scene's TriggerLog components. An entry tells who heard whom, so a filtered pair shows as an
 * empty journal.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace furrow::test {
namespace {

using ::testing::ElementsAre;

class CollisionLayerTest : public PhysicsFixture {};

// A held body's collider "Part" inside a static volume, each with its own layer and kind.
TEST_F(CollisionLayerTest, HitchCollidersReportContactsOnlyWithHitchColliders) {
    struct Case {
        const char* partLayer;
        bool partIsTrigger;
        const char* volumeLayer;
        bool volumeIsTrigger;
        bool reported;
    } cases[] = {
        {"Default", true, "Default", true, true}, {"Default", false, "Default", true, true},
        {"Hitch", true, "Hitch", true, true},     {"Hitch", false, "Hitch", true, true},
        {"Hitch", true, "Default", true, false},  {"Default", true, "Hitch", true, false},
        {"Hitch", true, "Default", false, false}, {"Default", false, "Hitch", true, false},
        {"Crops", true, "Default", true, true},  // only "Hitch" keeps to itself
    };
    auto flag = [](bool b) { return b ? "true" : "false"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.partLayer) + (c.partIsTrigger ? " trigger" : " solid") + " in " + c.volumeLayer +
                     (c.volumeIsTrigger ? " trigger" : " solid"));
        // The journal belongs to the fixture and outlives a load, so an entry left by the previous
        // case would break this case's exact match.
        journal.clear();
        load(std::string(
                 R"({"name": "Volume", "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": )") +
             flag(c.volumeIsTrigger) + R"(, "layer": ")" + c.volumeLayer + R"("}, {"type": "TriggerLog"}]},
            {"name": "Held", "components": [{"type": "RigidBody", "isKinematic": true}],
             "children": [{"name": "Part", "components": [{"type": "BoxCollider", "isTrigger": )" +
             flag(c.partIsTrigger) + R"(, "layer": ")" + c.partLayer + R"("}]}]})");
        frames(3);
        if (c.reported) {
            // Both colliders sit at the origin from the start, yet one entry is expected because
            // TriggerLog is on the volume alone.
            EXPECT_THAT(journal, ElementsAre("Volume:enter:Part"));
        } else {
            EXPECT_TRUE(journal.empty());
        }
    }
}

// A tractor's solid body and its hitch point both pass through a field, and the hitch point
// through an implement's hitch trigger: the tractor hears the field once and the hitch once.
TEST_F(CollisionLayerTest, AVehicleWithAHitchPointHearsAVolumeOncePerPass) {
    load(R"({"name": "Field", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [8, 1, 8]}]},
            {"name": "Eye", "position": [0, -2, -1],
             "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2], "layer": "Hitch"}]},
            {"name": "Tractor", "position": [0, 3, 0], "components": [{"type": "RigidBody"}, {"type": "TriggerLog"}],
             "children": [{"name": "Body", "components": [{"type": "BoxCollider", "size": [1, 0.5, 2]}]},
                          {"name": "Tractor Joint", "position": [0, 0, -1],
                           "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4], "layer": "Hitch"}]}]})");
    // Two seconds of fall cover about 19 units, enough to pass both volumes. Body leaves Field
    // when the tractor is below y -0.75, and the hitch point reaches the top of Eye at -1.5 when
    // the tractor is at -1.3, so the two passes cannot interleave. Body also crosses Eye, but
    // their layers differ and that contact adds no entry.
    seconds(2.0f);
    EXPECT_THAT(journal,
                ElementsAre("Tractor:enter:Field", "Tractor:leave:Field", "Tractor:enter:Eye", "Tractor:leave:Eye"));
}

TEST_F(CollisionLayerTest, AColliderIsOnTheDefaultLayerUnlessTheSceneSaysOtherwise) {
    load(R"({"name": "Plain", "components": [{"type": "SphereCollider"}]},
            {"name": "Hitch", "components": [{"type": "CapsuleCollider", "layer": "Hitch"}]})");
    EXPECT_EQ(component<Collider>("Plain").layer, "Default");
    EXPECT_EQ(component<Collider>("Hitch").layer, "Hitch");
}

}  // namespace
}  // namespace furrow::test
