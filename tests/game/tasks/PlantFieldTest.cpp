#include "game/tasks/PlantField.h"

#include <limits>

#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

class PlantFieldTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Field", R"({"objects": [
            {"name": "Near", "tag": "plants", "position": [1, 0, 0]},
            {"name": "Harvested", "tag": "plants", "position": [0.5, 0, 0]},
            {"name": "Twin", "tag": "plants", "position": [-1, 5, 0]},
            {"name": "Far", "tag": "plants", "position": [0, 0, 9]},
            {"name": "Rock", "position": [0.1, 0, 0]}
        ]})");
        load("Field");
        field.find(engine->world());
    }
    static float distance(const glm::vec3& to) { return glm::dot(to, to); }
    PlantField field;
};

// The scans of the autopilot and the pointer: hidden plants and untagged objects never count,
// height does not, equals go to the first, and a cost of infinity is never chosen.
TEST_F(PlantFieldTest, TheLeastCostShownPlantOnTheGround) {
    EXPECT_EQ(field.least({0, 0, 0}, distance), &path("Harvested"));
    path("Harvested").setActive(false);
    EXPECT_EQ(field.least({0, 0, 0}, distance), &path("Near"))
        << "Near and Twin stand as far on the ground; Near comes first";
    EXPECT_EQ(field.least({0, 0, 9}, distance), &path("Far"));
    EXPECT_EQ(field.least({0, 0, 0},
                          [](const glm::vec3& to) {
                              return to.x < 0 ? glm::dot(to, to) : std::numeric_limits<float>::infinity();
                          }),
              &path("Twin"));
    EXPECT_EQ(field.least({0, 0, 0}, [](const glm::vec3&) { return std::numeric_limits<float>::infinity(); }), nullptr);
    path("Harvested").setActive(true);
    EXPECT_EQ(field.least({0, 0, 0}, distance), &path("Harvested")) << "a plant shown again counts again";
}

// As World::findAllWithTag: the plants shown when the level starts.
TEST_F(PlantFieldTest, APlantHiddenWhenTheFieldIsFoundIsNotInIt) {
    path("Harvested").setActive(false);
    field.find(engine->world());
    path("Harvested").setActive(true);
    EXPECT_EQ(field.least({0, 0, 0}, distance), &path("Near"));
}

}  // namespace
}  // namespace furrow::test
