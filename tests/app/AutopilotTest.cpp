#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "engine/core/GameObject.h"
#include "game/driving/DriveScript.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

// The autopilot's aim, on the ground plane: a positive steer turns right (towards +x from +z),
// full lock past 15 degrees and for an aim behind, nothing for one nearer than the given range.
TEST(Autopilot, SteersTowardsItsAimAndLeavesAnAimItIsPassingAlone) {
    const glm::vec3 at(0, 1, 0), north(0, 0, 1);
    struct Case {
        const char* what;
        glm::vec3 heading, aim;
        float near, steer;
    } cases[] = {
        {"straight ahead", north, {0, 5, 20}, 8, 0.0f},
        {"slightly right", north, {20 * 0.1317f, 0, 20}, 8, 0.5f},  // 7.5 degrees
        {"far right", north, {20, 0, 20}, 8, 1.0f},
        {"far left", north, {-20, 0, 20}, 8, -1.0f},
        {"behind, a little right", north, {3, 0, -20}, 8, 1.0f},
        {"behind, a little left", north, {-3, 0, -20}, 8, -1.0f},
        {"too close", north, {3, 0, 4}, 8, 0.0f},
        {"close but in range", north, {3, 0, 4}, 0, 1.0f},
        {"heading east, aim south-east", {1, 0, 0}, {20, 0, -20}, 8, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Autopilot::steerTowards(at, c.heading, c.aim, c.near), c.steer, 0.01f) << c.what;
}

// A field that one pass cannot finish: level 8 with only its first 40 rows standing (440 plants
// for the 335 it needs). The autopilot works along the rows, turns at the end of the wheat and
// comes back over the plants still standing until the level is done.
class AutopilotSweepTest : public test::GameFixture {
protected:
    AutopilotSweepTest() : GameFixture(true) {}
};

TEST_F(AutopilotSweepTest, AShortFieldIsSweptToAndFroUntilItIsDone) {
    store->setInt("Level", 8);
    store->setInt("Vehicle", 3);
    load("Level8");
    frames(1);
    int standing = 0;
    for (GameObject* plant : engine->world().findAllWithTag("plants")) {
        const bool kept = plant->transform().position().z < 86.0f + 40 * 1.1f - 0.5f;
        plant->setActive(kept);
        standing += kept;
    }
    ASSERT_EQ(standing, 440);
    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    const DriveScript& drive = component<DriveScript>("Farm/Tractor3");
    bool turned = false;
    for (int frame = 0; frame < 240 * 60 && engine->scenes().current() == "Level8"; ++frame) {
        turned = turned || (drive.controlBtnPressed == 1 && path("Farm/Tractor3").transform().forward().z < -0.5f);
        autopilot.drive();
        frames(1);
    }
    ASSERT_EQ(engine->scenes().current(), "Game Over");
    EXPECT_TRUE(turned) << "came back along the field";
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
}

}  // namespace
}  // namespace furrow
