#include "game/tasks/FollowTarget.h"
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

}  // namespace
}  // namespace furrow::test
