#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "game/driving/DriveScript.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

const char* const kVehicles[] = {"Farm/Tractor1", "Farm/Tractor2", "Farm/Tractor3", "Farm/Harvester"};

// The test level through the real loader and engine, on a phone or on the development host.
class DrivingRangeTest : public GameFixture {
protected:
    explicit DrivingRangeTest(PlatformKind platform) : GameFixture(true, platform) {}
    void start(int level, int vehicle) {
        store->setInt("Level", level);
        store->setInt("Vehicle", vehicle);
        load("DrivingRange");
        seconds(1.0f);  // settled on their wheels
        for (const char* v : kVehicles) origin_[v] = path(v).transform().position();
    }
    void press(const char* button, Button::Event event) {
        component<Button>(std::string("HudCamera/") + button).fire(event);
    }
    // How far a vehicle has come along its own forward axis since the start.
    float travelled(const char* v) {
        return glm::dot(path(v).transform().position() - origin_[v], path(v).transform().forward());
    }
    float moved(const char* v) { return glm::distance(path(v).transform().position(), origin_[v]); }
    float speedKmh(const char* v) { return glm::length(component<RigidBody>(v).velocity()) * 3.6f; }
    float tilt(const char* v) { return glm::degrees(std::acos(std::min(1.0f, path(v).transform().up().y))); }
    // The speed along the vehicle's own forward axis, metres a second.
    float ahead(const char* v) { return glm::dot(component<RigidBody>(v).velocity(), path(v).transform().forward()); }
    // How long, frame by frame, until the vehicle is standing (or rolling back); at most 5 s.
    float secondsToStand(const char* v) {
        int n = 0;
        while (ahead(v) > 0.05f && n < 300) {
            frames(1);
            ++n;
        }
        return static_cast<float>(n) / 60.0f;
    }

    std::map<std::string, glm::vec3> origin_;
};

class PhoneDrivingRangeTest : public DrivingRangeTest {
protected:
    PhoneDrivingRangeTest() : DrivingRangeTest(PlatformKind::Phone) {}
};

TEST_F(PhoneDrivingRangeTest, OnAHarvesterLevelThePedalsDriveTheHarvesterAloneForwardAndBack) {
    start(12, 1);
    press("RaceButton", Button::Event::PointerDown);
    seconds(3.0f);
    EXPECT_GT(travelled("Farm/Harvester"), 3.0f);
    for (const char* v : {"Farm/Tractor1", "Farm/Tractor2", "Farm/Tractor3"}) EXPECT_LT(moved(v), 0.02f) << v;
    press("RaceButton", Button::Event::PointerUp);
    press("BrakeButton", Button::Event::PointerDown);
    seconds(6.0f);
    EXPECT_LT(glm::dot(component<RigidBody>("Farm/Harvester").velocity(), path("Farm/Harvester").transform().forward()),
              -1.0f);
    EXPECT_LT(component<DriveScript>("Farm/Harvester").GetCollider(3)->rpm(), 0.0f);
}

TEST_F(PhoneDrivingRangeTest, OnOtherLevelsThePedalsDriveTheChosenSlot) {
    start(2, 2);
    press("RaceButton", Button::Event::PointerDown);
    seconds(3.0f);
    EXPECT_GT(travelled("Farm/Tractor2"), 3.0f);
    for (const char* v : {"Farm/Tractor1", "Farm/Tractor3", "Farm/Harvester"}) EXPECT_LT(moved(v), 0.02f) << v;
}

// Each vehicle in turn, at top speed on the pedals: let go, the engine slows it to under a sixth
// of its speed within 1.5 s; the red pedal, pressed while it rolls forward, stops it within a
// second before it backs up.
TEST_F(PhoneDrivingRangeTest, LetGoTheEngineSlowsEachVehicleAndTheRedPedalStopsItBeforeReversing) {
    const struct {
        int level, vehicle;
        const char* path;
    } vehicles[] = {
        {1, 1, "Farm/Tractor1"}, {1, 2, "Farm/Tractor2"}, {1, 3, "Farm/Tractor3"}, {12, 1, "Farm/Harvester"}};
    for (const auto& v : vehicles) {
        SCOPED_TRACE(v.path);
        start(v.level, v.vehicle);
        press("RaceButton", Button::Event::PointerDown);
        seconds(12.0f);
        press("RaceButton", Button::Event::PointerUp);
        const float top = ahead(v.path);
        ASSERT_GT(top, 4.0f);
        seconds(1.5f);
        EXPECT_LT(ahead(v.path), 0.15f * top) << "let go";
        press("RaceButton", Button::Event::PointerDown);
        seconds(12.0f);
        press("RaceButton", Button::Event::PointerUp);
        press("BrakeButton", Button::Event::PointerDown);
        EXPECT_LT(secondsToStand(v.path), 1.0f) << "the red pedal";
        seconds(3.0f);
        EXPECT_LT(ahead(v.path), -1.0f) << "and then it backs up";
        press("BrakeButton", Button::Event::PointerUp);
    }
}

class DesktopDrivingRangeTest : public DrivingRangeTest {
protected:
    DesktopDrivingRangeTest() : DrivingRangeTest(PlatformKind::Desktop) {}
};

TEST_F(DesktopDrivingRangeTest, TheTractorsReachClearlyDifferentSpeedsOnTheRoadWithoutTippingAndTheBrakeStopsThemAll) {
    start(1, 1);
    input().holdAxis("Vertical", 1.0f);
    seconds(12.0f);
    EXPECT_NEAR(speedKmh("Farm/Tractor1"), 20.0f, 2.0f);
    EXPECT_NEAR(speedKmh("Farm/Tractor2"), 25.0f, 2.0f);
    EXPECT_NEAR(speedKmh("Farm/Tractor3"), 30.0f, 2.5f);
    EXPECT_NEAR(speedKmh("Farm/Harvester"), 18.0f, 2.0f);
    for (const char* v : kVehicles) {
        EXPECT_LT(tilt(v), 3.0f) << v;
        EXPECT_NEAR(path(v).transform().position().x, origin_[v].x, 0.1f) << v;  // straight on
    }
    input().pressKey("space");
    seconds(5.0f);
    for (const char* v : kVehicles)
        for (int n : {0, 1, 2, 3})
            EXPECT_EQ(component<DriveScript>(v).GetCollider(n)->rpm(), 0.0f) << v << " wheel " << n;
    EXPECT_EQ(store->getFloat("Rotatespeed"), 0.0f);
}

// The keys drive every vehicle of the range at once. From top speed, W let go: each is under a
// sixth of its speed within 1.5 s, from half speed as well; Space, or S while rolling forward,
// stops each within a second. Setting off, the engine holds nothing back.
TEST_F(DesktopDrivingRangeTest, LetGoOfWEachVehicleSlowsToUnderASixthOfItsSpeedAndSpaceOrSStopsItWithinASecond) {
    start(1, 1);
    input().pressKey("w");
    seconds(2.0f);
    // From rest, 2 s of W: as fast as the vehicles went before the engine held them back when let go.
    const float afterTwoSeconds[] = {14.28f, 17.84f, 21.41f, 12.86f};
    for (size_t i = 0; i < std::size(kVehicles); ++i)
        EXPECT_NEAR(speedKmh(kVehicles[i]), afterTwoSeconds[i], 0.3f) << kVehicles[i];
    seconds(10.0f);
    for (float from : {1.0f, 0.5f}) {
        SCOPED_TRACE(from == 1.0f ? "from top speed" : "from half speed");
        std::map<std::string, float> speed;
        if (from < 1.0f) {
            // Down to half the fastest one's speed with the brake, then let go of both.
            const float half = 0.5f * ahead(kVehicles[2]);
            input().pressKey("space");
            while (ahead(kVehicles[2]) > half) frames(1);
            input().releaseKey("space");
        }
        for (const char* v : kVehicles) speed[v] = ahead(v);
        input().releaseKey("w");
        seconds(1.5f);
        for (const char* v : kVehicles) EXPECT_LT(ahead(v), 0.15f * speed[v]) << v;
        input().pressKey("w");
        seconds(10.0f);
    }
    for (const char* key : {"space", "s"}) {
        SCOPED_TRACE(key);
        input().releaseKey("w");
        input().pressKey(key);
        std::map<std::string, float> stood;
        for (int n = 0; n <= 60; ++n) {
            for (const char* v : kVehicles)
                if (!stood.count(v) && ahead(v) <= 0.05f) stood[v] = static_cast<float>(n) / 60.0f;
            frames(1);
        }
        for (const char* v : kVehicles) EXPECT_TRUE(stood.count(v)) << v << " stood within a second";
        input().releaseKey(key);
        input().pressKey("w");
        seconds(12.0f);
    }
}

TEST_F(DesktopDrivingRangeTest, TheWeakestTractorClimbsTheRampToThePlateau) {
    start(1, 1);
    GameObject& tractor = path("Farm/Tractor1");
    // Set down before the ramp, with another second to settle. origin_ still holds the old place,
    // so this test reads positions directly.
    tractor.transform().setPosition({-45.0f, 0.95f, 2.0f});
    seconds(1.0f);
    input().holdAxis("Vertical", 1.0f);
    seconds(13.0f);
    EXPECT_GT(tractor.transform().position().z, 52.0f);  // the ramp ends at 50, the plateau at 70
    EXPECT_LT(tractor.transform().position().z, 69.0f);
    // The tractor was set down at height 0.95, so asking for 0.8 above the plateau leaves 0.15 for
    // settling.
    EXPECT_GT(tractor.transform().position().y, 2.6f + 0.8f);  // on the plateau, 2.6 up
    EXPECT_LT(tilt("Farm/Tractor1"), 3.0f);
    seconds(8.0f);  // and down the far ramp to the ground
    EXPECT_GT(tractor.transform().position().z, 100.0f);
    EXPECT_LT(tractor.transform().position().y, 1.0f);
    EXPECT_LT(tilt("Farm/Tractor1"), 3.0f);
}

}  // namespace
}  // namespace furrow::test
