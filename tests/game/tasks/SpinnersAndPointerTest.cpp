#include "game/tasks/FollowTarget.h"

#include <cmath>

#include "game/tasks/BayApproach.h"
#include "game/tasks/FieldLane.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

class PointerTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Route", R"({"objects": [
            {"name": "Pointer", "position": [0, 2, 0], "components": [{"type": "FollowTarget", "Targets": ["Route/A", "Route/B"]}]},
            {"name": "Route", "children": [
                {"name": "A", "active": false, "position": [10, 2, 0]},
                {"name": "B", "active": false, "position": [0, 2, -10]}]},
            {"name": "Roller", "components": [{"type": "rotate_me"}]},
            {"name": "Windmill", "components": [{"type": "Rotate"}]}
        ]})");
        store->setInt("NextTarget", 5);  // left over from the last level
        load("Route");
        frames(1);
    }
    glm::vec3 facing() { return path("Pointer").transform().forward(); }
};

TEST_F(PointerTest, TheSceneStartResetsTheRouteAndRevealsTheFirstTarget) {
    EXPECT_EQ(store->getInt("NextTarget"), 0);
    EXPECT_TRUE(path("Route/A").activeSelf());
    EXPECT_FALSE(path("Route/B").activeSelf());
    EXPECT_NEAR(facing().x, 1.0f, 1e-4f);
}

TEST_F(PointerTest, EachRouteStepRevealsTheNextTargetAndPastTheEndThePointerKeepsItsDirection) {
    store->setInt("NextTarget", 1);
    frames(1);
    EXPECT_TRUE(path("Route/B").activeSelf());
    EXPECT_NEAR(facing().z, -1.0f, 1e-4f);
    store->setInt("NextTarget", 2);
    frames(1);
    EXPECT_NEAR(facing().z, -1.0f, 1e-4f);
    EXPECT_EQ(component<FollowTarget>("Pointer").Nexttarget(2), nullptr);
}

TEST_F(PointerTest, RollingPartsTurnByTheSavedWheelAngleAndSpinnersByHalfADegree) {
    store->setFloat("Rotatespeed", 7.2f);
    frames(2);
    EXPECT_NEAR(path("Roller").transform().localEulerAngles().x, 14.4f, 1e-3f);
    store->setFloat("Rotatespeed", -7.2f);  // reversing turns them back
    frames(1);
    EXPECT_NEAR(path("Roller").transform().localEulerAngles().x, 7.2f, 1e-3f);
    frames(56);
    EXPECT_NEAR(path("Windmill").transform().localEulerAngles().y, 30.0f, 1e-2f);  // 60 frames in all
}

// Seen from the chase camera behind the vehicle, the arrow must show its face whichever way it
// points: its nose up when it points ahead, level to the side, down when it points back, and its
// face turned up and back towards the camera.
class VehiclePointerTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Ride", R"({"objects": [
            {"name": "Vehicle", "children": [
                {"name": "Pointer", "position": [0, 3, 0], "components": [{"type": "FollowTarget", "Targets": ["Ahead", "Side", "Back"]}]}]},
            {"name": "Ahead", "active": false, "position": [0, 3, 20]},
            {"name": "Side", "active": false, "position": [20, 3, 0]},
            {"name": "Back", "active": false, "position": [0, 3, -20]}
        ]})");
        load("Ride");
    }
};

TEST_F(VehiclePointerTest, TheArrowLeansItsNoseAsItPointsAheadOrBackAndTurnsItsFaceToTheCamera) {
    struct Case {
        int step;
        glm::vec3 flat;
        float rise;
    };
    const float lean = std::sin(FollowTarget::kLean);
    const Case cases[] = {{0, {0, 0, 1}, lean}, {1, {1, 0, 0}, 0.0f}, {2, {0, 0, -1}, -lean}};
    const glm::vec3 behind = -path("Vehicle").transform().forward();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        store->setInt("NextTarget", c.step);
        frames(1);
        const Transform& arrow = path("Vehicle/Pointer").transform();
        glm::vec3 flat = arrow.forward();
        EXPECT_NEAR(flat.y, c.rise, 1e-4f);
        flat.y = 0.0f;
        EXPECT_GT(glm::dot(glm::normalize(flat), c.flat), 0.999f);
        EXPECT_GT(arrow.up().y, 0.5f);
        EXPECT_GT(glm::dot(arrow.up(), behind), 0.1f);
    }
}

// Heading for a loading point, the pointer leads onto its bay, as it leads onto a plant's lane, so
// that a vehicle coming from the side lines up with the bay rather than crossing it.
TEST_F(GameFixture, ThePointerLeadsOntoTheBayOfALoadingPoint) {
    scene("Bay", R"({"objects": [
        {"name": "Vehicle", "position": [10, 0, 0], "children": [
            {"name": "Pointer", "position": [0, 3, 0], "components": [{"type": "FollowTarget", "Targets": ["Bay/Point"]}]}]},
        {"name": "Bay", "position": [0, 0, 20], "children": [{"name": "Point", "tag": "LoadingPoint", "active": false}]}
    ]})");
    load("Bay");
    frames(1);
    glm::vec3 flat = path("Vehicle/Pointer").transform().forward();
    flat.y = 0.0f;
    // Onto the bay's line FieldLane::kLookAhead nearer than the vehicle's place along it.
    const glm::vec3 lane = glm::normalize(glm::vec3(-10.0f, 0.0f, FieldLane::kLookAhead));
    EXPECT_GT(glm::dot(glm::normalize(flat), lane), 0.999f);
}

// Close beside the bay, across it, the line lies inside the turning circle of a tractor and its
// trolley: the pointer leads out to the bay's mouth first, and only from there in along the line.
// A vehicle already coming in along the line is led straight in; one that rolled on past the stop,
// straight back onto it, or, well aside, onto the line ahead of it first.
TEST_F(GameFixture, BesideTheBayThePointerLeadsOutToItsMouthFirstInLineStraightInAndRolledPastStraightBack) {
    struct Case {
        const char* what;
        glm::vec3 at;
        float turn;  // about the vertical; 0 heads into the bay, along +z
        glm::vec3 aim;
    } cases[] = {
        {"beside the bay, across it", {6, 0, 17}, -90, {0, 0, 20 - BayApproach::kRunIn}},
        {"beside the bay, heading past it", {-6, 0, 16}, 0, {0, 0, 20 - BayApproach::kRunIn}},
        {"on the line in the approach", {0.5f, 0, 8}, 0, {0, 0, 8 + FieldLane::kLookAhead}},
        {"out past the mouth, turned away", {1, 0, 2}, 180, {0, 0, 2 + FieldLane::kLookAhead}},
        {"rolled past, in line", {1, 0, 26}, 0, {0, 0, 20}},
        {"rolled past, beside the bay and askew", {-4, 0, 30}, 20, {0, 0, 20}},
        {"rolled far past", {0, 0, 20 + BayApproach::kPastReach + 1}, 0, {0, 0, 20 - BayApproach::kRunIn}},
        {"rolled past well aside: onto the line ahead first", {7, 0, 26}, 0, {0, 0, 26 + FieldLane::kLookAhead}},
        {"past and far aside", {BayApproach::kPastBeside + 2, 0, 26}, 0, {0, 0, 20 - BayApproach::kRunIn}},
        {"past, turned back to the bay", {0, 0, 26}, 180, {0, 0, 20 - BayApproach::kRunIn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Bay" + std::to_string(&c - cases);
        scene(name, R"({"objects": [
            {"name": "Vehicle", "position": [)" +
                        std::to_string(c.at.x) + ", 0, " + std::to_string(c.at.z) + R"(], "rotation": [0, )" +
                        std::to_string(c.turn) + R"(, 0], "children": [
                {"name": "Pointer", "position": [0, 3, 0], "components": [{"type": "FollowTarget", "Targets": ["Bay/Point"]}]}]},
            {"name": "Bay", "position": [0, 0, 20], "children": [{"name": "Point", "tag": "LoadingPoint", "active": false}]}
        ]})");
        load(name);
        frames(1);
        glm::vec3 flat = path("Vehicle/Pointer").transform().forward();
        flat.y = 0.0f;
        glm::vec3 want = c.aim - path("Vehicle/Pointer").transform().position();
        want.y = 0.0f;
        EXPECT_GT(glm::dot(glm::normalize(flat), glm::normalize(want)), 0.999f);
    }
}

// Once the route has reached the field, the pointer leads to the standing wheat nearest ahead of
// the vehicle, onto that plant's lane; when that plant is worked it leads to the next standing
// one, back behind the vehicle if that is where wheat was missed.
TEST_F(GameFixture, AtTheFieldThePointerLeadsToTheNearestStandingWheat) {
    scene("Field", R"({"objects": [
        {"name": "Vehicle", "children": [
            {"name": "Pointer", "position": [0, 3, 0], "components": [{"type": "FollowTarget", "Targets": ["FieldMarker"]}]}]},
        {"name": "FieldMarker", "active": false, "position": [0, 0, 50]},
        {"name": "Lane", "position": [20, 0, 0], "children": [
            {"name": "Ahead", "tag": "plants", "position": [0, 0, 10]},
            {"name": "Missed", "tag": "plants", "position": [0, 0, -30]}]}
    ]})");
    load("Field");
    frames(1);
    auto flat = [&] {
        glm::vec3 f = path("Vehicle/Pointer").transform().forward();
        f.y = 0.0f;
        return glm::normalize(f);
    };
    // Onto the lane FieldLane::kLookAhead on from the vehicle's place along it, towards the plant.
    EXPECT_GT(glm::dot(flat(), glm::normalize(glm::vec3(20.0f, 0.0f, FieldLane::kLookAhead))), 0.999f);
    path("Lane/Ahead").setActive(false);  // worked
    frames(1);
    EXPECT_GT(glm::dot(flat(), glm::normalize(glm::vec3(20.0f, 0.0f, -FieldLane::kLookAhead))), 0.999f);
}

}  // namespace
}  // namespace furrow::test
