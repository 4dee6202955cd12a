#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Euler.h"
#include "game/driving/DriveScript.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// Each vehicle on two of its levels, the real scenes, driven with the keys up the open ground
// past the gate at top speed: a tap of A turns it a little, the same every time and on every level; a held A builds
// the steer steadily to full lock in 0.6 s, and a hold turns it as far on every level.
class KeyboardHandlingTest : public GameFixture {
protected:
    KeyboardHandlingTest() : GameFixture(true) {}

    struct Turns {
        std::vector<float> taps;                       // the heading's change after each of three taps, degrees
        float hold = 0.0f;                             // after a second's hold
        float steerAtHalf = 0.0f, steerAtFull = 0.0f;  // 0.3 s and 0.6 s into the hold
    };

    // W held throughout at `fps` frames a second.
    Turns drive(int level, int vehicle, const char* object, float fps = 60.0f) {
        dt_ = 1.0f / fps;
        store->setInt("Level", level);
        store->setInt("Vehicle", vehicle);
        load("Level" + std::to_string(level));
        frames(1);
        Transform& body = path(object).transform();
        body.setPosition({0.0f, body.position().y + 0.1f, 30.0f});
        body.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        run(1.0f);
        const DriveScript& drive = component<DriveScript>(object);
        input().pressKey("w");
        run(8.0f);  // at top speed
        Turns turns;
        for (int tap = 0; tap < 3; ++tap) {
            const float before = heading(body);
            input().pressKey("a");
            run(dt_);
            input().releaseKey("a");
            run(1.5f);
            turns.taps.push_back(deltaAngle(heading(body), before));
        }
        const float before = heading(body);
        input().pressKey("a");
        run(0.3f);
        turns.steerAtHalf = drive.steer;
        run(0.3f);
        turns.steerAtFull = drive.steer;
        run(0.4f);
        input().releaseKey("a");
        run(1.0f);
        turns.hold = deltaAngle(heading(body), before);
        input().releaseKey("w");
        return turns;
    }

private:
    static float heading(const Transform& t) { return glm::degrees(std::atan2(t.forward().x, t.forward().z)); }
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds / dt_)), dt_); }
    float dt_ = 1.0f / 60.0f;
};

TEST_F(KeyboardHandlingTest,
       ATapTurnsEachVehicleALittleTheSameEveryTimeAndAHoldBuildsToFullLockInSixTenthsOfASecondOnEveryLevel) {
    struct Case {
        const char* object;
        int vehicle;
        int levels[2];
    } cases[] = {{"Farm/Tractor1", 1, {2, 8}},
                 {"Farm/Tractor2", 2, {3, 16}},
                 {"Farm/Tractor3", 3, {4, 13}},
                 {"Farm/Harvester", 1, {5, 19}}};
    for (const Case& c : cases) {
        const float maxSteer = 25.0f;
        Turns first;
        for (int level : c.levels) {
            SCOPED_TRACE(std::string(c.object) + " on level " + std::to_string(level));
            const Turns t = drive(level, c.vehicle, c.object);
            for (float tap : t.taps) {
                EXPECT_GT(tap, 1.5f) << "a tap turns left, a little";
                EXPECT_LT(tap, 6.0f);
                EXPECT_NEAR(tap, t.taps[0], 0.2f) << "every tap alike";
            }
            EXPECT_NEAR(t.steerAtHalf, -maxSteer / 2.0f, 0.5f) << "a steady build";
            EXPECT_NEAR(t.steerAtFull, -maxSteer, 1e-3f) << "full lock at 0.6 s";
            EXPECT_GT(t.hold, 20.0f);
            if (level == c.levels[0]) {
                first = t;
            } else {
                EXPECT_NEAR(t.taps[0], first.taps[0], 0.2f) << "a tap turns as far on both levels";
                EXPECT_NEAR(t.hold, first.hold, 0.5f) << "a hold turns as far on both levels";
            }
        }
    }
}

// The keys' steer counts game time: at 30 frames a second a tap and a hold turn a vehicle as far
// as at 60 or 120.
TEST_F(KeyboardHandlingTest, ATapAndAHoldTurnAsFarAtAnyFrameRate) {
    const Turns sixty = drive(2, 1, "Farm/Tractor1");
    for (float fps : {30.0f, 120.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " fps");
        const Turns t = drive(2, 1, "Farm/Tractor1", fps);
        EXPECT_NEAR(t.taps[0], sixty.taps[0], 0.3f);
        EXPECT_NEAR(t.hold, sixty.hold, 1.5f);
    }
}

}  // namespace
}  // namespace furrow::test
