#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "app/TouchDriver.h"
#include "engine/core/GameObject.h"
#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"
#include "game/driving/SteeringController.h"
#include "game/driving/TouchRace.h"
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
    for (const Case& c : cases)
        EXPECT_NEAR(AutopilotDriver::steerTowards(at, c.heading, c.aim, c.near), c.steer, 0.01f) << c.what;
}

// Level 8's field of three lanes, which one pass cannot finish: the autopilot works along a lane,
// turns at the end of the wheat, lines up on the next lane and comes back along it, until the
// level is done.
class AutopilotSweepTest : public test::GameFixture {
protected:
    AutopilotSweepTest() : GameFixture(true) {}
};

TEST_F(AutopilotSweepTest, TheLanesAreWorkedToAndFroUntilTheFieldIsDone) {
    store->setInt("Level", 8);
    store->setInt("Vehicle", 3);
    load("Level8");
    frames(1);
    const std::vector<GameObject*> plants = engine->world().findAllWithTag("plants");
    ASSERT_GT(plants.size(), 335u);
    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    const DriveScript& drive = component<DriveScript>("Farm/Tractor3");
    bool turned = false;
    const float middle = path("Field").transform().position().x;
    std::map<int, int> worked;  // plants gone by lane, the lanes 10 apart across x
    for (int frame = 0; frame < 240 * 60 && engine->scenes().current() == "Level8"; ++frame) {
        turned = turned || (drive.controlBtnPressed == 1 && path("Farm/Tractor3").transform().forward().z < -0.5f);
        worked.clear();
        for (const GameObject* plant : plants)
            if (!plant->activeSelf())
                ++worked[static_cast<int>(std::lround((plant->transform().position().x - middle) / 10.0f))];
        autopilot.drive();
        frames(1);
    }
    ASSERT_EQ(engine->scenes().current(), "Game Over");
    EXPECT_TRUE(turned) << "came back along the field";
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_GE(worked.size(), 2u) << "more than one lane worked";
    // The field has plants to spare: two lanes worked along their whole length, give or take the
    // ends, all but finish it, and a third is worked only as far as the work still needs.
    std::vector<int> byLane;
    for (const auto& [lane, gone] : worked) byLane.push_back(gone);
    std::sort(byLane.rbegin(), byLane.rend());
    const int lane = static_cast<int>(plants.size() / 3);
    ASSERT_GE(byLane.size(), 2u);
    EXPECT_GT(byLane[0], 3 * lane / 4);
    EXPECT_GT(byLane[1], 3 * lane / 4);
}

// On a phone the keyboard does not drive, so the autopilot's hands are on the HUD: a finger turns
// the on-screen wheel to the steer wanted, taking a fresh hold when it runs out of room (full lock
// is more than a finger's sweep across the wheel's upper half), and a pedal is held down.
class TouchDriverTest : public test::GameFixture {
protected:
    TouchDriverTest() : GameFixture(true, PlatformKind::Phone) {}
};

TEST_F(TouchDriverTest, AFingerTurnsTheWheelToTheSteerWantedAndAPedalIsHeld) {
    store->setInt("Level", 2);
    store->setInt("Vehicle", 2);
    load("Level2");
    frames(2);
    const DriveScript& drive = component<DriveScript>("Farm/Tractor2");
    const SteeringController* wheel = DriverSeat::of(drive).wheel;
    ASSERT_NE(wheel, nullptr);
    const float lock = drive.maxSteer * drive.divider;
    TouchDriver hands(input());
    struct Case {
        float steer, turn;
    } cases[] = {{1.0f, lock}, {0.3f, 0.3f * lock}, {-1.0f, -lock}, {0.0f, 0.0f}, {-0.5f, -0.5f * lock}};
    for (const Case& c : cases) {
        for (int frame = 0; frame < 60; ++frame) {
            hands.hold(engine->world(), drive, 0.0f, c.steer);
            frames(1);
        }
        EXPECT_NEAR(wheel->total, c.turn, 3.0f) << "steer " << c.steer;
    }
    const TouchRace& pedals = component<TouchRace>("HudCamera");
    for (float throttle : {1.0f, -1.0f, 0.0f}) {
        hands.hold(engine->world(), drive, throttle, 0.0f);
        frames(1);
        EXPECT_EQ(pedals.isRacePressed, throttle > 0.0f) << "throttle " << throttle;
        EXPECT_EQ(pedals.isbrakePressed, throttle < 0.0f) << "throttle " << throttle;
    }
    hands.hold(engine->world(), drive, 0.0f, 1.0f);
    frames(5);
    hands.release(engine->world());
    frames(60);
    EXPECT_EQ(wheel->total, 0.0f) << "let go, the wheel springs back";
}

}  // namespace
}  // namespace furrow
