/*
 * Drives one test vehicle on flat ground and checks how DriveScript turns pedals, keys, tilt and
 * steer into wheel torques, steering angles, turning meshes and sound. The scene is registered
 * once per fixture; start() then writes the level to the store, loads the scene and runs a frame,
 * after which a test changes inputs and steps frames before reading results. The same scene runs
 * as a phone and, through a derived fixture, as a desktop, where driving keys take over from the
 * touch controls. The store is shared with the running game, so tests both set options in it and
 * read values back.
 */
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/driving/DriveScript.h"
#include "game/driving/TouchRace.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The test vehicle (1000 kg on four wheels) with a drive controller, its meshes and pivots, on
// flat ground, and the pedals on "HudCamera".
std::string drivenScene() {
    // The order of "wheels" is what the tests index by: 0 to 3 are the colliders, front pair
    // first, 4 to 7 the meshes and 8 and 9 the pivots. Reordering the list changes which wheels
    // are driven and steered.
    const std::string vehicle = testVehicle("Car", {0, 0.8f, 0}, "", R"(
        {"type": "DriveScript", "centerOfMass": [0, -0.3, -0.3], "ignition": "ignition", "idle": "idle",
         "wheels": ["Car/Wheels/FL", "Car/Wheels/FR", "Car/Wheels/RL", "Car/Wheels/RR", "Car/Mesh0", "Car/Mesh1",
                    "Car/Mesh2", "Car/Mesh3", "Car/PivotL", "Car/PivotR"]},
        {"type": "AudioSource", "loop": true})",
                                            R"(
        {"name": "Mesh0"}, {"name": "Mesh1"}, {"name": "Mesh2"}, {"name": "Mesh3"}, {"name": "PivotL"}, {"name": "PivotR"},)");
    return std::string(R"({"objects": [)") + kFlatGround + "," + vehicle + R"(,
        {"name": "HudCamera", "components": [{"type": "TouchRace", "vehicles": ["Car"]}]}]})";
}

class DriveScriptTest : public GameFixture {
protected:
    explicit DriveScriptTest(PlatformKind platform = PlatformKind::Phone) : GameFixture(false, platform) {
        scene("Drive", drivenScene());
        store->setInt("Vehicle", 1);
    }
    void start(int level = 1) {
        // The level has to be in the store before the scene loads, since the load state is settled
        // by the time start() returns. A test may call start() again to reload with another level.
        store->setInt("Level", level);
        load("Drive");
        frames(1);
    }
    DriveScript& drive() { return component<DriveScript>("Car"); }
    // Valid for 0 to 3 only: GetCollider returns null for other indices and this dereferences it.
    WheelCollider& wheel(int n) { return *drive().GetCollider(n); }
};

TEST_F(DriveScriptTest, WhenTheSceneStartsTheIgnitionPlaysThenTheIdleAfterASecondAndTheHudIsFound) {
    start();
    AudioSource& audio = component<AudioSource>("Car");
    EXPECT_EQ(audio.clip.name, "ignition");
    EXPECT_TRUE(audio.isPlaying());
    EXPECT_EQ(drive().touchRaceScript, &component<TouchRace>("HudCamera"));
    EXPECT_EQ(drive().hudScript, nullptr);  // the scene has no HUD
    // With the next wait this brackets the change of clip: still the ignition after about 0.9 s,
    // the idle by about 1.1 s.
    seconds(0.9f);
    EXPECT_EQ(audio.clip.name, "ignition");
    seconds(0.2f);
    EXPECT_EQ(audio.clip.name, "idle");
}

TEST_F(DriveScriptTest, TheLevelsThatSellALoadStartFull) {
    // 15 and 1 are the counterexamples: 15 follows directly after a selling level and must start
    // empty.
    for (int level : {7, 14, 21, 15, 1}) {
        start(level);
        EXPECT_EQ(drive().count, level == 7 || level == 14 || level == 21 ? 1.0f : 0.0f) << level;
    }
}

TEST_F(DriveScriptTest, TheWheelsAreReachedByIndexAndMissingOnesAreNull) {
    start();
    EXPECT_EQ(drive().GetCollider(2), &component<WheelCollider>("Car/Wheels/RL"));
    EXPECT_EQ(drive().getWheel(8), &path("Car/PivotL"));
    // Three ways to miss: below the list, a mesh entry that has no collider, and one past the ten
    // entries.
    for (int n : {-1, 4, 10}) EXPECT_EQ(drive().GetCollider(n), nullptr) << n;
    EXPECT_EQ(drive().getWheel(10), nullptr);
}

TEST_F(DriveScriptTest, ThePedalValueTimesTheEnginePowerDrivesTheRearWheelsAndTheBrakeOverridesIt) {
    start();
    TouchRace& pedals = component<TouchRace>("HudCamera");
    pedals.onPointerDownBrakeButton();  // the brake pedal: full power backwards
    frames(2);
    // The pedal's -1 times an engine power of 3000. The front wheels get no torque, and from a
    // standstill this pedal drives backwards without applying any brake.
    EXPECT_EQ(wheel(2).motorTorque, -3000.0f);
    EXPECT_EQ(wheel(3).motorTorque, -3000.0f);
    EXPECT_EQ(wheel(0).motorTorque, 0.0f);
    EXPECT_EQ(wheel(0).brakeTorque, 0.0f);
    pedals.onPointerUpBrakeButton();
    pedals.onPointerDownRaceButton();
    drive().applyBreak();  // the pause, with a pedal held
    frames(2);
    // The brake leaves power alone and cuts the torque at the wheels instead, so with the pedal
    // still held the drive returns a frame after releaseBreak().
    EXPECT_EQ(drive().power, 3000.0f);
    for (int n : {0, 1, 2, 3}) EXPECT_EQ(wheel(n).brakeTorque, 1000.0f) << n;  // a newton metre a kilogram
    EXPECT_EQ(wheel(2).motorTorque, 0.0f);
    drive().releaseBreak();
    frames(1);
    for (int n : {0, 1, 2, 3}) EXPECT_EQ(wheel(n).brakeTorque, 0.0f) << n;
    EXPECT_EQ(wheel(3).motorTorque, 3000.0f);
}

TEST_F(DriveScriptTest, SteeringTurnsTheSteeredCollidersAndSetsThePivotsAbsolutely) {
    start();
    drive().steer = 12.0f;
    frames(2);
    EXPECT_EQ(wheel(0).steerAngle, 12.0f);
    EXPECT_EQ(wheel(1).steerAngle, 12.0f);
    EXPECT_EQ(wheel(2).steerAngle, 0.0f);
    EXPECT_NEAR(path("Car/PivotR").transform().localEulerAngles().y, 12.0f, 1e-3f);
}

TEST_F(DriveScriptTest, HalfAGOfTiltSteersTwelveAndAHalfDegreesWhenTiltSteeringIsChosen) {
    start();
    input().setAcceleration({0.5f, 0.0f, 0.0f});
    drive().steer = 3.0f;
    frames(1);
    EXPECT_EQ(drive().steer, 3.0f);  // the wheel steers: "Tilt" is 0
    // Set after the scene has started and obeyed on the next frame, so the choice is not fixed at
    // load. Half a g then gives 0.5 * 25 = 12.5 degrees, replacing the 3 set by hand.
    store->setInt("Tilt", 1);
    frames(1);
    EXPECT_FLOAT_EQ(drive().steer, 12.5f);
    input().setAcceleration(glm::vec3(0.0f));
    frames(1);
    EXPECT_EQ(drive().steer, 0.0f);
}

TEST_F(DriveScriptTest, AtSixtyRpmAndFiftyFramesASecondTheMeshesTurnSevenPointTwoDegreesAFrame) {
    start();
    seconds(1.0f);
    // Rolling freely at one turn of the 0.4 radius wheels a second: the pedal held, so the engine
    // does not hold it back, with an engine too weak to speed it up.
    drive().enginePower = 1.0f;
    component<TouchRace>("HudCamera").onPointerDownRaceButton();
    // One turn a second covers the circumference, 2 * pi * 0.4, about 2.5 metres, so this speed
    // means 60 rpm. The frames that follow let the wheels settle to it before the measurement.
    component<RigidBody>("Car").setVelocity(path("Car").transform().forward() * (2.0f * 3.14159265f * 0.4f));
    for (int i = 0; i < 5; ++i) engine->frame(0.02f);
    ASSERT_NEAR(wheel(2).rpm(), 60.0f, 0.2f);
    const glm::quat before = path("Car/Mesh1").transform().localRotation();
    engine->frame(0.02f);
    const glm::quat after = path("Car/Mesh1").transform().localRotation();
    // The dot product of two unit quaternions is the cosine of half the angle between them. fabs
    // is needed because q and -q are the same rotation, and min keeps rounding from pushing the
    // value above 1, where acos gives NaN.
    const float turned = glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(before, after)))));
    EXPECT_NEAR(turned, 7.2f, 0.03f);
    // One rpm is 6 degrees a second, so 60 rpm over 0.02 s makes 7.2 degrees.
    EXPECT_NEAR(turned, wheel(2).rpm() * 6.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(drive().busSpeed, wheel(2).rpm(), 1e-6f);
    // The store holds degrees per frame, while busSpeed above holds plain rpm.
    EXPECT_NEAR(store->getFloat("Rotatespeed"), wheel(3).rpm() * 6.0f * 0.02f, 1e-5f);
    EXPECT_GT((after * glm::vec3(0, 1, 0)).z,
              (before * glm::vec3(0, 1, 0)).z);  // rolling forward: the top turns forward
}

class DesktopDriveScriptTest : public DriveScriptTest {
protected:
    DesktopDriveScriptTest() : DriveScriptTest(PlatformKind::Desktop) {}
};

TEST_F(DesktopDriveScriptTest, TheKeyboardReplacesThePedalsTheWheelAndTheTilt) {
    start();
    store->setInt("Tilt", 1);
    // The rival inputs are set to values that would show: a full g of tilt at 25 degrees a g would
    // steer 25, not 12.5, and the accelerator's 1 would drive forwards.
    input().setAcceleration({1.0f, 0.0f, 0.0f});
    drive().accelerator = 1.0f;
    drive().engineStart = 0.0f;
    input().holdAxis("Vertical", -0.5f);
    input().holdAxis("Horizontal", 0.5f);
    frames(1);
    EXPECT_EQ(drive().power, -1500.0f);  // the axis times the engine power, without engineStart
    EXPECT_EQ(wheel(3).motorTorque, -1500.0f);
    EXPECT_EQ(drive().steer, 12.5f);
}

TEST_F(DesktopDriveScriptTest, SpaceBrakesAndWhileTheKeysDriveABrakeFromThePauseIsClearedTheNextFrame) {
    start();
    input().holdAxis("Vertical", 1.0f);
    input().pressKey("space");
    frames(2);
    EXPECT_EQ(drive().brake, 1000.0f);
    EXPECT_EQ(wheel(2).motorTorque, 0.0f);
    input().releaseKey("space");
    frames(1);
    // "Vertical" is still held here, so the keys are driving and the next frame clears this brake;
    // compare the pedal case in the next test.
    drive().applyBreak();
    frames(1);
    EXPECT_EQ(drive().brake, 0.0f);
    EXPECT_EQ(wheel(2).motorTorque, 3000.0f);
}

TEST_F(DesktopDriveScriptTest, WithoutADrivingKeyThePedalsDriveAndABrakeFromThePauseHolds) {
    start();
    TouchRace& pedals = component<TouchRace>("HudCamera");
    pedals.onPointerDownRaceButton();
    frames(2);
    EXPECT_EQ(wheel(3).motorTorque, 3000.0f) << "no key is held: the pedal, clicked with the mouse, drives";
    drive().applyBreak();
    // Several frames, to show that the brake lasts when no driving key is held, where a held key
    // would have cleared it after one.
    frames(3);
    EXPECT_EQ(drive().brake, 1000.0f);
    EXPECT_EQ(wheel(3).motorTorque, 0.0f);
    input().pressKey("space");  // a tap of the brake key lets go of its own brake only
    frames(1);
    input().releaseKey("space");
    frames(1);
    EXPECT_EQ(drive().brake, 0.0f);
    EXPECT_EQ(wheel(3).motorTorque, 3000.0f);
    input().pressKey("s");  // a key held takes over from the pedal, ramping
    frames(1);
    // A pressed key builds up from zero, not from the pedal's 3000: the first frame reaches a
    // twentieth of full power, -150. holdAxis, used above, sets the axis to its value at once.
    EXPECT_NEAR(drive().power, -3000.0f / 20.0f, 1e-2f);
}

}  // namespace
}  // namespace furrow::test
