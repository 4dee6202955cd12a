/*
 * Checks what the physics world's two ray queries hit, pass through and report. The tests load a
 * scene and mostly query it straight away, so a query has to reflect the scene and its transforms
 * as they stand, even when no step has run since a change. Expected distances follow from the box
 * sizes: a face lies half a size from the collider's centre. A ray that finds nothing within its
 * reach gives an empty optional, which is why hits are asserted before they are read.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace furrow::test {
namespace {

class RaycastTest : public PhysicsFixture {
protected:
    std::optional<RaycastHit> down(glm::vec3 from, float far = 300.0f) {
        return physics->raycast(from, {0, -1, 0}, far);
    }
};

TEST_F(RaycastTest, AProbeFromInsideAVehicleSeesWhatIsUnderItNotTheVehicle) {
    load(R"({"name": "Ground", "components": [{"type": "GroundCollider"}]},
            {"name": "Pad", "tag": "LoadingPoint", "position": [0, 0.05, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 0.1, 3]}]},
            {"name": "Tractor", "position": [0, 1, 0], "components": [{"type": "RigidBody", "isKinematic": true}],
             "children": [{"name": "Body", "components": [{"type": "BoxCollider", "size": [1.4, 0.8, 3]}]}]})");
    // The ray starts at y 1, inside Body, which spans 0.6 to 1.4. The pad's top is at 0.05 + 0.05
    // = 0.1, hence a distance of 0.9.
    const auto hit = down(position("Tractor"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &object("Pad"));  // triggers are hit
    EXPECT_EQ(hit->tag, "LoadingPoint");
    EXPECT_NEAR(hit->distance, 0.9f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.1f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    // Without the pad the ground answers; from under the ground, nothing does.
    object("Pad").setActive(false);
    // No frame runs after the pad is deactivated, so the query itself must already leave it out.
    const auto ground = down(position("Tractor"));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->object, &object("Ground"));
    EXPECT_NEAR(ground->distance, 1.0f, 1e-3f);
    EXPECT_FALSE(down({0, -1, 0}));
}

TEST_F(RaycastTest, ARayReportsTheNearestColliderOfABodysShapeAndMissesWhatIsOutOfReach) {
    load(R"({"name": "Car", "position": [0, 0, 10], "components": [{"type": "RigidBody", "useGravity": false}],
             "children": [{"name": "Rear", "position": [0, 0, -1], "components": [{"type": "BoxCollider"}]},
                          {"name": "Front", "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]}]})");
    // Front is centred on z 11 and its near face is at 11.5, so the distance is 20 - 11.5 = 8.5.
    // It is measured in world units: counted in lengths of the given direction it would be 4.25.
    const auto front = physics->raycast({0, 0, 20}, {0, 0, -2}, 50);  // the direction need not be a unit vector
    ASSERT_TRUE(front);
    EXPECT_EQ(front->object, &object("Car/Front"));
    EXPECT_NEAR(front->distance, 8.5f, 1e-3f);
    const auto rear = physics->raycast({0, 0, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(rear);
    EXPECT_EQ(rear->object, &object("Car/Rear"));
    // Rear's near face is at z 8.5, half a unit beyond this reach.
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 8.0f));
    // A zero direction counts as a miss and is not an error.
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 0}, 50));
    EXPECT_FALSE(physics->raycast({0, 5, 0}, {0, 0, 1}, 50));
}

// A camera looking for what stands between it and its vehicle sees the scenery only: it passes
// through trigger volumes, through the vehicle (a body) and out of the wall it starts inside.
TEST_F(RaycastTest, ASceneryRayPassesTriggersBodiesAndWhatItStartsInAndStopsAtTheFirstStillSolid) {
    load(R"({"name": "Start", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
            {"name": "Field", "position": [0, 0, 4], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 2]}]},
            {"name": "Car", "position": [0, 0, 8], "components": [{"type": "RigidBody", "isKinematic": true}],
             "children": [{"name": "Body", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}]},
            {"name": "Wall", "position": [0, 0, 12], "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]})");
    // The plain ray also starts inside Start and passes out of it, but it stops at the trigger,
    // whose near face is at z 3.
    const auto any = physics->raycast({0, 0, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->object, &object("Field"));
    const auto scenery = physics->raycastScenery({0, 0, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(scenery);
    EXPECT_EQ(scenery->object, &object("Wall"));
    EXPECT_NEAR(scenery->distance, 11.5f, 1e-3f);
    // The wall's face is at 12 - 0.5 = 11.5, so a reach of 11 falls short. The nearer things the
    // ray passes must not be returned as a fallback.
    EXPECT_FALSE(physics->raycastScenery({0, 0, 0}, {0, 0, 1}, 11.0f));
}

TEST_F(RaycastTest, AStaticColliderMovedByItsTransformIsFoundWhereItNowStands) {
    load(R"({"name": "Leaf", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]}]})");
    ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 10));
    // The leaf now spans x 2 to 4, clear of the first ray. No step runs before the next query, so
    // the new place has to be picked up from the transform at query time.
    object("Leaf").transform().setLocalPosition({3, 0, 5});  // the gate swings open
    EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 10));
    const auto hit = physics->raycast({3, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
}

// Moves of the collider's own transform or of an ancestor's, one after another, each between
// physics steps or queries.
TEST_F(RaycastTest, AStaticColliderFollowsEveryMoveOfItselfAndItsParents) {
    load(R"({"name": "Gate", "position": [0, 0, 5],
             "children": [{"name": "Leaf", "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]}]}]})");
    // The moves add up, since no step resets the earlier ones: the leaf at local x 3 under a gate
    // at -6 stands at -3, and returns to 3 when the gate goes back to 0. The leaf reaches 1 to
    // either side, so at most one of the rays at -3, 0 and 3 can hit it, and a stale position
    // shows both as a missing hit and as a false one.
    const struct {
        const char* moves;
        glm::vec3 to;
        float standsAtX;
    } steps[] = {
        {"Gate/Leaf", {3, 0, 0}, 3}, {"Gate", {-6, 0, 5}, -3}, {"Gate", {0, 0, 5}, 3}, {"Gate/Leaf", {0, 0, 0}, 0}};
    for (const auto& step : steps) {
        object(step.moves).transform().setLocalPosition(step.to);
        frames(1);
        for (float x : {-3.0f, 0.0f, 3.0f}) {
            EXPECT_EQ(physics->raycast({x, 0, 0}, {0, 0, 1}, 10).has_value(), x == step.standsAtX)
                << step.moves << " moved; ray at x " << x;
        }
    }
}

TEST_F(RaycastTest, AHeightFieldAnswersWithItsBlendedHeightAndIsPassedFromBelow) {
    // 3 x 3 samples over 20 x 20 units centred on (0, 0, 0): a ridge of 2 along x = 0.
    load(R"({"name": "Hill", "components": [{"type": "GroundCollider", "size": [20, 20],
                                              "heights": [[0, 2, 0], [0, 2, 0], [0, 2, 0]]}]})");
    // The samples lie 10 apart, at x -10, 0 and 10, and heights between them are blended linearly.
    // At x -5, halfway up, the height is 1; at x -9 it is a tenth of 2, so 0.2. The z value makes
    // no difference because the rows are alike.
    struct Case {
        glm::vec3 from;
        float height;
    } cases[] = {{{0, 10, 3}, 2.0f}, {{-5, 10, 0}, 1.0f}, {{5, 10, -7}, 1.0f}, {{-9, 10, 0}, 0.2f}};
    for (const Case& c : cases) {
        const auto hit = down(c.from);
        ASSERT_TRUE(hit) << c.from.x;
        EXPECT_NEAR(hit->point.y, c.height, 1e-3f) << c.from.x;
    }
    EXPECT_FALSE(down({0, 1, 0}));    // starts inside the hill
    EXPECT_FALSE(down({30, 10, 0}));  // off the field
}

}  // namespace
}  // namespace furrow::test
