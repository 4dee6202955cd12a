/*
 * Runs the in-level HUD script on a small level written out as JSON, so its clock, dialogs, camera
 * views and scene changes can be checked without the real scenes. SetUp registers that text under
 * several level names, and start() stores the level and vehicle, loads the scene and runs one
 * frame. The tests then call the script's methods directly, where a player would press buttons,
 * and read the results from the store, the panels, the time scale and the current scene. Panels
 * and stored values change within a call, but a scene change shows only after another frame, hence
 * the frames(1) before those checks.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/play/SmoothFollow2.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// A level reduced to what the HUD touches: three vehicle slots and a harvester with drive
// controllers and engine sound, a follow camera, camera targets, and the HUD's panels.
const char* const kLevel = R"({"objects": [
    {"name": "Farm", "children": [
        {"name": "T1", "components": [{"type": "RigidBody", "mass": 1000, "isKinematic": true}, {"type": "DriveScript"}, {"type": "AudioSource"}],
         "children": [{"name": "Target", "tag": "CameraTarget"}]},
        {"name": "T2", "components": [{"type": "RigidBody", "mass": 1000, "isKinematic": true}, {"type": "DriveScript"}, {"type": "AudioSource"}],
         "children": [{"name": "Target", "tag": "CameraTarget"}]},
        {"name": "T3", "components": [{"type": "RigidBody", "mass": 1000, "isKinematic": true}, {"type": "DriveScript"}, {"type": "AudioSource"}],
         "children": [{"name": "Target", "tag": "CameraTarget"}]},
        {"name": "Harvester", "active": false, "components": [{"type": "DriveScript"}, {"type": "AudioSource"}]}
    ]},
    {"name": "Camera", "active": false, "components": [{"type": "SmoothFollow2", "CameraTargets": ["Farm/T1/Target", "Farm/T2/Target", "Farm/T3/Target"]}]},
    {"name": "hand"},
    {"name": "HudCamera", "components": [{"type": "HudCameraScript",
        "hudObj": "Ui/Hud", "pauseMenu": "Ui/Pause", "vehicles": ["Farm/T1", "Farm/T2", "Farm/T3"],
        "Harvester": "Farm/Harvester", "steering": "Ui/Hud/Steering", "OutSideCamera": "Camera",
        "machineControl": "Ui/Hud/Machine", "machineControlPressed": "Ui/Hud/MachineOn", "fuel": "Ui/Hud/Fuel",
        "fuelDialogue": "Ui/FuelDialog", "insufficientCash": "Ui/NoCash", "TotalEarnig": "Ui/Hud/Cash", "Loading": "Ui/Loading"}]},
    {"name": "Ui", "children": [
        {"name": "Hud", "children": [{"name": "Steering"}, {"name": "Machine", "active": false},
            {"name": "MachineOn", "active": false}, {"name": "Fuel"}, {"name": "Cash", "components": [{"type": "UiText"}]}]},
        {"name": "Pause", "active": false}, {"name": "FuelDialog", "active": false},
        {"name": "NoCash", "active": false}, {"name": "Loading", "active": false}]}
]})";

// The levels share one text, so a difference between them comes only from the level number in the
// store.
class HudTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Level3", kLevel);
        scene("Level1", kLevel);
        scene("Level22", kLevel);
        // Empty scenes are enough here: the tests only ask for the name of the scene they ended
        // in.
        scene("Game Over", R"({"objects": []})");
        scene("Main Menu", R"({"objects": []})");
    }
    // Stores the choice before loading, so the HUD finds it when it starts. The one frame run here
    // counts in every later sum of frames.
    void start(int level, int vehicle = 1) {
        store->setInt("Level", level);
        store->setInt("Vehicle", vehicle);
        // Level 12 has no scene of its own in this fixture: it runs in Level3's objects with 12 in
        // the store.
        load("Level" + std::to_string(level == 12 ? 3 : level));
        frames(1);
    }
    // Looked up on each call, so a test that loads again gets the new scene's script.
    HudCameraScript& hud() { return component<HudCameraScript>("HudCamera"); }
};

TEST_F(HudTest, TheLevelSetsTheClockAndTheBarStartsFull) {
    struct Case {
        int level;
        float seconds;
    } cases[] = {{1, 240}, {3, 150}};
    for (const Case& c : cases) {
        start(c.level);
        EXPECT_FLOAT_EQ(hud().totalTime, c.seconds);
        // The frame run by start() is already off the clock: 240 s reads about 239.983.
        EXPECT_NEAR(hud().mytime, c.seconds - 1.0f / 60.0f, 1e-4f);
        // The frame or two already gone are at most about 0.0002 of the 150 s bar, well inside the
        // tolerance.
        EXPECT_NEAR(path("Ui/Hud/Fuel").transform().localScale().y, 1.0f, 1e-3f);
    }
}

TEST_F(HudTest, TheChosenSlotIsDrivenAndTheOthersGoOrTheHarvesterOnItsLevels) {
    start(3, 2);
    EXPECT_FALSE(active("Farm/T1"));
    EXPECT_TRUE(active("Farm/T2"));
    EXPECT_FALSE(active("Farm/T3"));
    EXPECT_EQ(hud().driveScript, &component<DriveScript>("Farm/T2"));
    start(12, 2);  // the harvester level leaves the slots as the scene has them
    EXPECT_TRUE(active("Farm/T1"));
    EXPECT_TRUE(active("Farm/T3"));
    EXPECT_EQ(hud().Vehicle, &path("Farm/Harvester"));
    for (int outside : {0, 4}) {  // none chosen yet, or the four-vehicle screen's fourth: the first tractor
        start(3, outside);
        EXPECT_TRUE(active("Farm/T1")) << outside;
        EXPECT_FALSE(active("Farm/T2")) << outside;
        EXPECT_FALSE(active("Farm/T3")) << outside;
        EXPECT_EQ(hud().driveScript, &component<DriveScript>("Farm/T1")) << outside;
    }
    hud().driveScript = nullptr;  // a scene without the slot: the HUD does without a drive controller
    // Pausing brakes through the drive controller and the machine button writes to it, so both
    // calls have to cope with a null one. The pause itself must still take effect.
    hud().pauseFunction();
    hud().MachineActivation();
    frames(2);
    EXPECT_TRUE(hud().isPause);
}

TEST_F(HudTest, TiltSteeringHidesTheWheel) {
    store->setInt("Tilt", 1);
    start(3);
    EXPECT_FALSE(active("Ui/Hud/Steering"));
}

TEST_F(HudTest, TheFuelDialogComesOneFrameBeforeTheClockRunsOutAndStopsTheWorld) {
    start(3);
    // 150 s at 60 frames a second: the bar reads (time left - one frame) / total.
    frames(150 * 60 - 3);
    // start() ran one frame and the line above 8997, so 8998 of the 9000 are gone and two frames
    // of time are left: the bar still stands just above zero.
    EXPECT_FALSE(active("Ui/FuelDialog"));
    // Frame 8999 leaves one frame on the clock, and the bar, which reads one frame less, comes to
    // zero.
    frames(1);
    EXPECT_TRUE(active("Ui/FuelDialog"));
    EXPECT_FALSE(active("Ui/Hud"));
    EXPECT_FLOAT_EQ(engine->time().timeScale, 0.0f);
    const float left = hud().mytime;
    EXPECT_GT(left, 0.0f);
    // With the time scale at 0 no game time passes, so 120 more frames leave the clock where it
    // stood.
    frames(120);
    EXPECT_FLOAT_EQ(hud().mytime, left);
}

TEST_F(HudTest, ARefillCostsFiftyAndATotalOfExactlyFiftyIsRefused) {
    start(3);
    store->setInt("TotalEarning", 50);
    frames(150 * 60);
    // The price needs more than 50 in hand. A refusal leaves both the cash and the dialog as they
    // were.
    hud().FuelYesButton();
    EXPECT_TRUE(active("Ui/NoCash"));
    EXPECT_EQ(store->getInt("TotalEarning"), 50);
    EXPECT_TRUE(active("Ui/FuelDialog"));
    store->setInt("TotalEarning", 51);
    hud().FuelYesButton();
    EXPECT_EQ(store->getInt("TotalEarning"), 1);
    EXPECT_FALSE(active("Ui/FuelDialog"));
    EXPECT_TRUE(active("Ui/Hud"));
    // No frame has run since the refill, so the clock reads the full 150 s exactly.
    EXPECT_FLOAT_EQ(hud().mytime, 150.0f);
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    // The cash label is written by the frame, not by the refill.
    frames(1);
    EXPECT_EQ(component<UiText>("Ui/Hud/Cash").text, "1");
    // A second time-out shows the dialog again.
    frames(150 * 60);
    // 9001 frames have run since the refill, and the dialog needs 8999.
    EXPECT_TRUE(active("Ui/FuelDialog"));
}

TEST_F(HudTest, GivingUpSavesACrashWithNothingEarnedAndOkDoesTheSame) {
    // Both buttons go through the same checks. Each round starts the level anew, because the one
    // before ended in Game Over.
    for (auto answer : {&HudCameraScript::FuelNoButton, &HudCameraScript::OkButton}) {
        start(3);
        // Values other than zero are stored first, so the zeros below show that the answer cleared
        // them.
        store->setInt("Earning", 100);
        store->setInt("Time", 37);
        (hud().*answer)();
        EXPECT_EQ(store->getString("GameOver"), "Crash");
        EXPECT_EQ(store->getInt("Earning"), 0);
        EXPECT_EQ(store->getInt("Time"), 0);
        frames(1);
        EXPECT_EQ(engine->scenes().current(), "Game Over");
    }
}

TEST_F(HudTest, CompletionSavesTheWholeSecondsLeftAndHandsOverEvenWhilePaused) {
    start(3);
    hud().pauseFunction();
    // 37.9 tells cutting off from rounding, which would save 38. The extra frame's time keeps the
    // result at 37 whether or not the coming frame is taken off.
    hud().mytime = 37.9f + 1.0f / 60.0f;  // the clock stands while paused
    // Only the flag is set here. The frame that follows notices it, saves and changes the scene.
    hud().endPosition = true;
    frames(1);
    EXPECT_EQ(store->getInt("Time"), 37);
    EXPECT_EQ(store->getInt("Earning"), 100);
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_EQ(engine->scenes().current(), "Game Over");
}

TEST_F(HudTest, PauseStopsTheClockAndBrakesButTheWorldRuns) {
    start(3);
    hud().pauseFunction();
    EXPECT_TRUE(active("Ui/Pause"));
    EXPECT_FALSE(active("Ui/Hud"));
    const float left = hud().mytime;
    DriveScript& drive = component<DriveScript>("Farm/T1");
    // The brake is on as soon as the call returns, before any frame has run.
    EXPECT_GT(drive.brake, 0.0f);
    frames(60);
    EXPECT_FLOAT_EQ(hud().mytime, left);
    // Unlike the fuel dialog, the pause leaves the time scale at 1: it holds the clock and the
    // vehicle, not the world.
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    hud().resumeFunction();
    EXPECT_FLOAT_EQ(drive.brake, 0.0f);
    EXPECT_FALSE(active("Ui/Pause"));
    frames(60);
    // Sixty frames are one second, taken from where the clock stood and not from the time spent
    // paused.
    EXPECT_NEAR(hud().mytime, left - 1.0f, 1e-3f);
}

TEST_F(HudTest, TheEnginePitchFollowsThePedalsFrameByFrameAlsoWhilePaused) {
    start(3);
    AudioSource& audio = component<AudioSource>("Farm/T1");
    DriveScript& drive = component<DriveScript>("Farm/T1");
    hud().pauseFunction();
    // 150 frames, 2.5 s, give the pitch time to settle at its upper end, and the second loop gives
    // it as long to come down again.
    for (int i = 0; i < 150; ++i) {
        drive.raceOn = true;  // the pedals write it every frame
        frames(1);
    }
    EXPECT_NEAR(audio.pitch, 2.01f, 1e-4f);
    for (int i = 0; i < 150; ++i) {
        drive.raceOn = false;
        frames(1);
    }
    EXPECT_NEAR(audio.pitch, 1.0f, 0.011f);
}

TEST_F(HudTest, TheMachineButtonSwitchesItsLooksTheWorkAndTheHint) {
    start(1);
    hud().MachineActivation();
    EXPECT_TRUE(active("Ui/Hud/MachineOn"));
    EXPECT_FALSE(active("Ui/Hud/Machine"));
    EXPECT_EQ(hud().driveScript->controlBtnPressed, 1);
    // The hint is a root object in this scene, outside the HUD's panels, and starts active, so the
    // button press is what hid it.
    EXPECT_FALSE(active("hand"));
    hud().MachineDeactivation();
    EXPECT_FALSE(active("Ui/Hud/MachineOn"));
    EXPECT_TRUE(active("Ui/Hud/Machine"));
    EXPECT_EQ(hud().driveScript->controlBtnPressed, 0);
}

TEST_F(HudTest, TheCameraCyclesThroughSixViewsStartingAtTheFirst) {
    start(3);
    SmoothFollow2& follow = component<SmoothFollow2>("Camera");
    // The scene has the camera inactive, so the HUD must have switched it on.
    EXPECT_TRUE(active("Camera"));
    struct View {
        float distance, height;
        glm::vec3 rotation;
    } views[] = {{8, 3, {25, 0, 0}},  {14, 3, {0, 80, 0}}, {14, 3, {0, 280, 0}},
                 {21, 7, {25, 0, 0}}, {9, 27, {0, 0, 0}},  {12, 4, {25, 0, 0}}};
    // The first view equals the last row of the table: the rows are what each press brings, and
    // the sixth press comes round to the start.
    EXPECT_FLOAT_EQ(follow.distance, 12);
    EXPECT_FLOAT_EQ(follow.height, 4);
    for (const View& v : views) {
        hud().switchCameraFunction();
        EXPECT_FLOAT_EQ(follow.distance, v.distance);
        EXPECT_FLOAT_EQ(follow.height, v.height);
        // A view is split in two: distance and height go to the follow script, the rotation to the
        // driven vehicle's camera target. A turn of -80 degrees reads back as 280.
        const glm::vec3 r = path("Farm/T1/Target").transform().localEulerAngles();
        EXPECT_NEAR(r.x, v.rotation.x, 1e-3f);
        EXPECT_NEAR(r.y, v.rotation.y, 1e-3f);
    }
    hud().cameraPosition = 7;  // outside the cycle: nothing applies
    hud().switchCameraFunction();
    EXPECT_EQ(hud().cameraPosition, 7);
}

TEST_F(HudTest, RestartReloadsTheLevelAndMenuLeavesForTheMainMenu) {
    start(3);
    hud().RestartFunction();
    // The panel shows at once, while the scene changes in the next frame.
    EXPECT_TRUE(active("Ui/Loading"));
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Level3");
    // A restart whose scene is missing takes its loading panel down again and stays playable.
    frames(1);
    // SetUp registers no Level9, so this load fails and the player stays in Level3 with one
    // notice.
    store->setInt("Level", 9);
    hud().RestartFunction();
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Level3");
    EXPECT_FALSE(active("Ui/Loading"));
    EXPECT_EQ(engine->notices().shown().size(), 1u);
    // Leaving for the menu shows that the failed restart did not block later scene changes.
    hud().MenuFunction();
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Main Menu");
}

TEST_F(HudTest, ALevelWithoutATimeRunsOutAtOnce) {
    start(22);
    EXPECT_FLOAT_EQ(hud().totalTime, 0.0f);
    // The single frame run by start() is enough to bring the dialog.
    EXPECT_TRUE(active("Ui/FuelDialog"));
}

}  // namespace
}  // namespace furrow::test
