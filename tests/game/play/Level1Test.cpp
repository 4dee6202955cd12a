/*
 * Plays level 1 from the choice of tractor to the hand-over, to check what shows only when
 * hitching, route, HUD and field work run together. Each test fills the store, loads the scene,
 * then holds an axis, presses keys or fires buttons and lets frames run, reading progress from
 * NextTarget, the drive controller and the HUD. The order matters: the route's arches stay hidden
 * until the cultivator is hitched, and the machine button appears only at the field.
 */
#include <cmath>

#include "engine/core/Euler.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/driving/SteeringController.h"
#include "game/play/HudCameraScript.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The game's first level through the real loader, physics and store, driven through the
// player's controls.
class Level1Test : public GameFixture {
protected:
    Level1Test() : GameFixture(true) {}
    void start(int vehicle) {
        store->setInt("Level", 1);
        store->setInt("Vehicle", vehicle);
        // An amount the cash label can be checked against.
        store->setInt("TotalEarning", 40);
        load("Level1");
        frames(2);
    }
    void press(const std::string& object, Button::Event event = Button::Event::Click) {
        component<Button>(object).fire(event);
    }
    // Backs the tractor onto the cultivator: a second to settle, 1.2 s of gentle reverse, a second
    // to come to rest. It relies on the tractor's starting place, so call it straight after
    // start(). The throttle axis stays held at 0 until a test holds another value.
    void hitch() {
        seconds(1.0f);
        input().holdAxis("Vertical", -0.4f);
        seconds(1.2f);
        input().holdAxis("Vertical", 0.0f);
        seconds(1.0f);
    }
    HudCameraScript& hud() { return component<HudCameraScript>("HudCamera"); }
};

TEST_F(Level1Test, TheChosenTractorIsTheOnlyVehicleAndTheHudStartsTheLevel) {
    start(2);
    EXPECT_FALSE(path("Farm/Tractor1").activeSelf());
    EXPECT_TRUE(path("Farm/Tractor2").activeSelf());
    EXPECT_FALSE(path("Farm/Tractor3").activeSelf());
    EXPECT_FALSE(path("Farm/Harvester").activeSelf());
    EXPECT_EQ(hud().driveScript, &component<DriveScript>("Farm/Tractor2"));
    EXPECT_FLOAT_EQ(hud().totalTime, 240.0f);
    EXPECT_EQ(component<UiText>("Ui/Hud/Cash/Amount").text, "40");
    EXPECT_FALSE(path("Ui/Hud/Machine").activeSelf());
    EXPECT_EQ(store->getInt("NextTarget"), 0);
    EXPECT_TRUE(path("Farm/Cultivator/Hitch").activeInHierarchy());
}

TEST_F(Level1Test, OnTheDesktopTheMouseTurnsTheWheelOnTheScreenAndAKeyTakesOver) {
    start(1);
    const SteeringController& wheel = component<SteeringController>("Ui/Hud/Steering");
    const DriveScript& drive = component<DriveScript>("Farm/Tractor1");
    // The wheel's centre in pointer space, and a point `degrees` round it.
    const glm::vec2 centre(wheel.steeringRect.center().x, 720.0f - wheel.steeringRect.center().y);
    // Pointer space has y pointing up, hence the flip from 720 above. Angles therefore grow
    // anticlockwise, from 0 at the right of the centre to 90 above it, and a falling angle is a
    // clockwise turn.
    auto at = [&](float degrees) {
        return centre + 80.0f * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    input().pressMouse(0, at(120.5f));
    frames(1);
    // Three moves of 20 degrees, from 120.5 down to 60.5, add up to the 60 expected below. The
    // press itself only sets where the turn starts.
    for (float d : {100.5f, 80.5f, 60.5f}) {
        input().moveMouse(at(d));
        frames(1);
    }
    EXPECT_NEAR(wheel.total, 60.0f, 1e-3f);
    EXPECT_NEAR(drive.steer, 60.0f / drive.divider, 1e-3f) << "clockwise on the screen steers right";
    // The mouse button is still down, so the key has to win over a held wheel.
    input().pressKey("a");
    frames(36);
    EXPECT_NEAR(drive.steer, -drive.maxSteer, 1e-3f);
    // The conversion also runs backwards: steering by key turns the drawn wheel by the steer angle
    // times the divider.
    EXPECT_NEAR(wheel.shownTurn(), -drive.maxSteer * drive.divider, 1e-3f);
    input().releaseKey("a");
    input().releaseMouse(0, at(60.5f));
    seconds(1.0f);
    // Exactly zero, not merely near it, so that no slight steer is left over.
    EXPECT_EQ(drive.steer, 0.0f);
    EXPECT_EQ(component<WheelCollider>("Farm/Tractor1/WheelColliders/FL").steerAngle, 0.0f) << "the wheels straighten";
}

TEST_F(Level1Test, ADriveThroughTheRouteWithTheMachineOnCompletesTheLevel) {
    start(1);
    hitch();
    DriveScript& drive = component<DriveScript>("Farm/Tractor1");
    EXPECT_EQ(drive.Machine, "Cultivator");
    EXPECT_EQ(drive.machineActive, 1);
    // An exact count: adding a child to the tractor in the scene, or removing one, changes it.
    EXPECT_EQ(path("Farm/Tractor1").transform().childCount(), 14);
    // Hitching counts as the route's first target. The drive below passes two more, which makes 3.
    EXPECT_EQ(store->getInt("NextTarget"), 1);
    input().holdAxis("Vertical", 1.0f);
    seconds(18.0f);
    EXPECT_EQ(store->getInt("NextTarget"), 3);
    // In the field with an implement: the machine button and, on level 1, the hint show.
    EXPECT_TRUE(path("Ui/Hud/Machine").activeInHierarchy());
    EXPECT_TRUE(path("Ui/Hud/hand").activeSelf());
    press("Ui/Hud/Machine");
    EXPECT_FALSE(path("Ui/Hud/hand").activeSelf());
    EXPECT_EQ(drive.controlBtnPressed, 1);
    // At most a minute of frames, so a tractor that gets stuck fails the assertion below instead
    // of looping for ever.
    int framesLeft = 60 * 60;
    float timeLeft = 0.0f;
    while (engine->scenes().current() == "Level1" && framesLeft-- > 0) {
        // Read before each frame, because the frame that completes the level may take its HUD
        // away. A last reading of 120.0 would be saved as 119.
        timeLeft = hud().mytime;
        frames(1);
    }
    ASSERT_EQ(engine->scenes().current(), "Game Over");
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_EQ(store->getInt("Earning"), 100);
    // The hand-over frame takes one more frame time off the clock before it saves.
    EXPECT_EQ(store->getInt("Time"), static_cast<int>(std::trunc(timeLeft - 1.0f / 60.0f)));
    EXPECT_TRUE(engine->log().seen("Complete"));
}

TEST_F(Level1Test, TheWorkingCultivatorLeavesMarksOnlyWhileTheMachineIsOn) {
    start(3);
    hitch();
    input().holdAxis("Vertical", 1.0f);
    seconds(9.0f);
    // Towing with the machine off has left nothing on the ground.
    EXPECT_EQ(marks(), 0);
    while (!path("Ui/Hud/hand").activeInHierarchy()) frames(1);  // at the field
    press("Ui/Hud/Machine");
    seconds(3.0f);
    EXPECT_GE(marks(), 300);
    const DriveScript& drive = component<DriveScript>("Farm/Tractor3");
    while (drive.count == 0.0f) frames(1);  // into the wheat, beyond the headland
    seconds(2.0f);
    // Worked plants are gone from the field.
    int gone = 0;
    // Adds one for each plant that has been switched off.
    for (Transform* plant : path("Field/Plants").transform().children()) gone += !plant->gameObject().activeSelf();
    // The count grows by 0.01 a plant, so 0.25 stands for 25 plants. One plant of difference is
    // allowed.
    EXPECT_NEAR(gone, std::lround(drive.count / 0.01f), 1);
    EXPECT_GT(gone, 10);
    press("Ui/Hud/MachineOn");
    // The throttle is still held, so the tractor drives on for the next second and only the
    // switched-off machine can explain that no marks are added.
    const int laid = marks();
    seconds(1.0f);
    EXPECT_EQ(marks(), laid);
}

TEST_F(Level1Test, TheGateOpensBeforeTheTractorAndClosesBehindIt) {
    start(3);
    input().holdAxis("Vertical", 1.0f);
    // Taken while the gate is still shut, as the angle both later checks compare with.
    const float closed = path("Gate/Left").transform().localEulerAngles().y;
    while (path("Farm/Tractor3").transform().position().z < 25.0f) frames(1);
    // The sign is dropped, so the check holds whichever way the leaf swings.
    EXPECT_GT(std::fabs(deltaAngle(closed, path("Gate/Left").transform().localEulerAngles().y)), 45.0f);
    // The throttle stays held, so these seconds carry the tractor on beyond the gate.
    seconds(4.0f);
    EXPECT_NEAR(deltaAngle(closed, path("Gate/Left").transform().localEulerAngles().y), 0.0f, 1.0f);
    // Without the cultivator the route has not reached the arches: they stay hidden and count nothing.
    EXPECT_EQ(store->getInt("NextTarget"), 0);
    EXPECT_FALSE(path("Route/Arch1").activeSelf());
}

}  // namespace
}  // namespace furrow::test
