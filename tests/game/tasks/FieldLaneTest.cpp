/*
 * Checks the point that FieldLane::aim gives a vehicle heading for a plant, using a small table of
 * vehicle positions, plant paths and expected points against one loaded scene.
 */
#include <glm/glm.hpp>

#include "game/tasks/FieldLane.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// Two rows of one plant each, one laid out along z and one turned to lie along x, and a plant
// that stands on its own.
class FieldLaneTest : public GameFixture {
protected:
    void SetUp() override {
        // A yaw of 90 turns local +z onto world +x, so the plant under AlongX stands at (30, 0,
        // 0), while the one under AlongZ stands at (10, 0, 20).
        scene("Lanes", R"({"objects": [
            {"name": "AlongZ", "position": [10, 0, 0], "children": [{"name": "Plant", "position": [0, 0, 20]}]},
            {"name": "AlongX", "rotation": [0, 90, 0], "children": [{"name": "Plant", "position": [0, 0, 30]}]},
            {"name": "Alone", "position": [5, 0, 5]}]})");
        load("Lanes");
    }
    glm::vec3 aim(glm::vec3 from, const std::string& plant) { return FieldLane::aim(from, path(plant).transform()); }
};

TEST_F(FieldLaneTest, TheAimLiesOnThePlantsLaneAheadOfTheVehicleTowardsThePlant) {
    // Expected points move sideways onto the lane, then kLookAhead along it towards the plant:
    // from (4, 0, 40) with the plant at z 20, x becomes 10 and z drops below 40. Alone has no
    // parent to give a lane, so the aim is the plant itself.
    struct Case {
        const char* what;
        glm::vec3 from;
        const char* plant;
        glm::vec3 aim;
    } cases[] = {
        {"on the lane, the plant ahead", {10, 0, 5}, "AlongZ/Plant", {10, 0, 5 + FieldLane::kLookAhead}},
        {"beside the lane: onto it, ahead", {16, 0, 5}, "AlongZ/Plant", {10, 0, 5 + FieldLane::kLookAhead}},
        {"past the plant: back along the lane", {4, 0, 40}, "AlongZ/Plant", {10, 0, 40 - FieldLane::kLookAhead}},
        {"a lane along x", {0, 0, 3}, "AlongX/Plant", {FieldLane::kLookAhead, 0, 0}},
        {"a plant of no lane", {0, 0, 0}, "Alone", {5, 0, 5}},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = aim(c.from, c.plant);
        // The distance covers height too, though the message prints only x and z.
        EXPECT_NEAR(glm::distance(got, c.aim), 0.0f, 1e-4f) << c.what << ": got " << got.x << ", " << got.z;
    }
}

}  // namespace
}  // namespace furrow::test
