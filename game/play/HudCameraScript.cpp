/*
 * Runs a level's HUD: it chooses the player's vehicle, counts the level time down as a fuel gauge,
 * and serves the pause, fuel, machine, sound and camera buttons. Each update calls
 * gameCalculation(), which hands a finished level to the result scene through the preferences, or
 * opens the fuel dialog when the bar runs out. Pausing sets `isPause` and brakes the vehicle,
 * while the fuel dialog stops the time scale itself. `cameraPosition` holds the view the next
 * press will apply, not the one on screen.
 */
#include "game/play/HudCameraScript.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneObjects.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdManager.h"
#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"
#include "game/platform/GameServices.h"
#include "game/play/SmoothFollow2.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"
#include "game/state/VehicleChoice.h"

namespace furrow {

void HudCameraScript::describe(ComponentRegistry& registry) {
    registry.add<HudCameraScript>("HudCameraScript")
        .field("hudObj", &HudCameraScript::hudObj)
        .field("pauseMenu", &HudCameraScript::pauseMenu)
        .field("vehicles", &HudCameraScript::vehicles)
        .field("Harvester", &HudCameraScript::Harvester)
        .field("steering", &HudCameraScript::steering)
        .field("OutSideCamera", &HudCameraScript::OutSideCamera)
        .field("machineControl", &HudCameraScript::machineControl)
        .field("machineControlPressed", &HudCameraScript::machineControlPressed)
        .field("fuel", &HudCameraScript::fuel)
        .field("fuelDialogue", &HudCameraScript::fuelDialogue)
        .field("insufficientCash", &HudCameraScript::insufficientCash)
        .field("TotalEarnig", &HudCameraScript::TotalEarnig)
        .field("Loading", &HudCameraScript::Loading)
        .field("gameOver", &HudCameraScript::gameOver)
        .runtime("Vehicle", &HudCameraScript::Vehicle)
        .runtime("driveScript", &HudCameraScript::driveScript)
        .runtime("isPause", &HudCameraScript::isPause)
        .runtime("endPosition", &HudCameraScript::endPosition)
        .runtime("mytime", &HudCameraScript::mytime)
        .runtime("totalTime", &HudCameraScript::totalTime)
        .runtime("timeBarValue", &HudCameraScript::timeBarValue)
        .runtime("earning", &HudCameraScript::earning)
        .runtime("smoothFollowScript", &HudCameraScript::smoothFollowScript)
        .runtime("cameraPosition", &HudCameraScript::cameraPosition)
        .runtime("CameraTarget", &HudCameraScript::CameraTarget)
        .operation("pauseFunction", &HudCameraScript::pauseFunction)
        .operation("resumeFunction", &HudCameraScript::resumeFunction)
        .operation("Resume", &HudCameraScript::Resume)
        .operation("MenuFunction", &HudCameraScript::MenuFunction)
        .operation("RestartFunction", &HudCameraScript::RestartFunction)
        .operation("FuelYesButton", &HudCameraScript::FuelYesButton)
        .operation("FuelNoButton", &HudCameraScript::FuelNoButton)
        .operation("OkButton", &HudCameraScript::OkButton)
        .operation("MachineActivation", &HudCameraScript::MachineActivation)
        .operation("MachineDeactivation", &HudCameraScript::MachineDeactivation)
        .operation("playBusSound", &HudCameraScript::playBusSound)
        .operation("stopBusSound", &HudCameraScript::stopBusSound)
        .operation("BusStopFunction", &HudCameraScript::BusStopFunction)
        .operation("playCrashSound", &HudCameraScript::playCrashSound)
        .operation("playParkingSound", &HudCameraScript::playParkingSound)
        .operation("playBreakSound", &HudCameraScript::playBreakSound)
        .operation("switchCameraFunction", &HudCameraScript::switchCameraFunction);
}

namespace {

// Applied once per update and not scaled by time: going from 1 to 2 takes about 100 updates.
constexpr float kPitchStep = 0.01f;
constexpr float kPitchTop = 2.0f;
constexpr float kPitchRest = 1.0f;

}  // namespace

void HudCameraScript::start() {
    Preferences& store = prefs(*this);
    earning = kLevelEarning;
    if (store.getInt(keys::Tilt) == 1) setActive(steering, false);
    // On the combine checkVehicles() is not run, so the objects in `vehicles` keep the active
    // state the scene gave them.
    if (DriverSeat::of(*this).harvester()) {
        Vehicle = Harvester;
    } else {
        checkVehicles();
    }
    // Needs `Vehicle` to be settled first. It may stay null, which is why the uses of it below are
    // guarded.
    driveScript = Vehicle ? Vehicle->getComponent<DriveScript>() : nullptr;
    setLevelValues();
    timeBarValue = 1.0f;
    // The full tank that the gauge is measured against, so it must be taken after setLevelValues()
    // and before any time is counted off.
    totalTime = mytime;
    smoothFollowScript = OutSideCamera ? OutSideCamera->getComponent<SmoothFollow2>() : nullptr;
    // Starting from 1, the call applies the first view and moves on, so the player's first press
    // gives view 2.
    cameraPosition = 1;
    switchCameraFunction();
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->HideBanner();
}

void HudCameraScript::checkVehicles() {
    const DriverSeat& seat = DriverSeat::of(*this);
    // Stops at the shorter of the slot count and the list. The seat's slot is switched on and the
    // others in range are switched off.
    for (int slot = 0; slot < VehicleChoice::kSlots && slot < static_cast<int>(vehicles.size()); ++slot)
        setActive(vehicles[static_cast<size_t>(slot)], slot == seat.slot());
    Vehicle = seat.pickSlot(vehicles, Vehicle);
}

// A machine switched on before the field keeps its pressed look.
void HudCameraScript::fieldEntered() {
    if (!driveScript || driveScript->controlBtnPressed != 1) setActive(machineControl, true);
}

// With an implement hitched, or on the combine, the button stays, ready to start the work again.
void HudCameraScript::fieldLeft() {
    setActive(machineControl, carriesMachine());
    setActive(machineControlPressed, false);
}

bool HudCameraScript::carriesMachine() const {
    if (!driveScript) return false;
    // Either a hitched implement or a harvester level counts; the level is read from the
    // preferences on each call.
    return driveScript->machineActive == 1 || LevelRules::isHarvesterLevel(prefs(*this).getInt(keys::Level));
}

void HudCameraScript::setLevelValues() {
    // A level without a limit leaves `mytime` as it was.
    if (const auto limit = LevelRules::timeLimit(prefs(*this).getInt(keys::Level))) mytime = *limit;
}

void HudCameraScript::update() {
    // Goes first so that the gauge below is drawn from this frame's time.
    gameCalculation();
    // With an implement hitched, the machine button is there wherever the vehicle is.
    if (driveScript && driveScript->machineActive == 1 &&
        !(machineControlPressed && machineControlPressed->activeSelf()))
        setActive(machineControl, true);
    // The height is the share of time left: 45 of 60 seconds gives 0.75. The zero test keeps the
    // division defined.
    if (fuel && totalTime != 0.0f) fuel->transform().setLocalScale({1.0f, mytime / totalTime, 1.0f});
    if (TotalEarnig) TotalEarnig->text = std::to_string(prefs(*this).getInt(keys::TotalEarning));
}

void HudCameraScript::gameCalculation() {
    const float dt = services(*this).time.deltaTime;
    if (!isPause) {
        mytime -= dt;
        // `mytime` has already lost this frame's dt and a second one is taken here, so the bar
        // runs one frame ahead of the clock. While `gameOver` is set the bar value stands still.
        if (!gameOver) timeBarValue = (mytime - dt) / totalTime;
    }
    if (endPosition) {
        Preferences& store = prefs(*this);
        // The result screen reads its outcome from the preferences when it starts, so these are
        // written before the load is asked for.
        store.setInt(keys::Earning, earning);
        // The fraction is dropped: 12.9 seconds left is stored as 12.
        store.setInt(keys::Time, static_cast<int>(std::trunc(mytime)));
        store.setString(keys::GameOver, outcomes::LevelComplete);
        services(*this).scenes.load(scenes::GameOver);
    }
    // Tested even while paused. Once the time scale is 0 the countdown should gain no more time,
    // and the block repeats harmlessly until the tank is filled or the level is given up.
    if (timeBarValue <= 0.0f) {
        setActive(fuelDialogue, true);
        setActive(hudObj, false);
        services(*this).time.timeScale = 0.0f;
    }
    rampEnginePitch();
}

void HudCameraScript::rampEnginePitch() {
    AudioSource* audio = Vehicle ? Vehicle->getComponent<AudioSource>() : nullptr;
    if (!audio || !driveScript) return;
    // The limit is tested before the step, so the pitch can end up to one step above the top. Off
    // the race it falls until it is no longer above the rest value.
    if (audio->pitch <= kPitchTop && driveScript->raceOn) audio->pitch += kPitchStep;
    if (audio->pitch > kPitchRest && !driveScript->raceOn) audio->pitch -= kPitchStep;
}

void HudCameraScript::FuelYesButton() {
    Preferences& store = prefs(*this);
    if (!refillGranted(store.getInt(keys::TotalEarning))) {
        // Returns with the fuel dialog still up and the time scale untouched; no cash has been
        // taken.
        setActive(insufficientCash, true);
        return;
    }
    store.setInt(keys::TotalEarning, store.getInt(keys::TotalEarning) - kFuelPrice);
    setActive(fuelDialogue, false);
    resumeFunction();
    setActive(hudObj, true);
    // Refills `mytime` where the level has a limit. resumeFunction() above has cleared `isPause`,
    // without which the next gameCalculation() would test the old, empty bar value again.
    setLevelValues();
    services(*this).time.timeScale = 1.0f;
}

void HudCameraScript::FuelNoButton() {
    Preferences& store = prefs(*this);
    // Giving up counts as a crash with nothing earned and no time left. The time scale is not
    // restored here; the result screen's leaving buttons do that.
    store.setInt(keys::Earning, 0);
    store.setInt(keys::Time, 0);
    store.setString(keys::GameOver, outcomes::Crash);
    services(*this).scenes.load(scenes::GameOver);
}

void HudCameraScript::pauseFunction() {
    isPause = true;
    // The time scale keeps running during a pause, so the brake is what holds the vehicle.
    if (driveScript) driveScript->applyBreak();
    setActive(hudObj, false);
    setActive(pauseMenu, true);
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

void HudCameraScript::resumeFunction() {
    // FuelYesButton() uses this as well, so it must also be sound when the pause menu was never
    // open.
    isPause = false;
    if (driveScript) driveScript->releaseBreak();
    setActive(hudObj, true);
    setActive(pauseMenu, false);
}

void HudCameraScript::MenuFunction() {
    services(*this).scenes.load(scenes::MainMenu);
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowBanner();
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

void HudCameraScript::onSceneLoadFailed(const std::string&) { setActive(Loading, false); }

void HudCameraScript::RestartFunction() {
    // Shown before the request; onSceneLoadFailed() hides it again if the level cannot be loaded.
    setActive(Loading, true);
    services(*this).scenes.load(scenes::level(prefs(*this).getInt(keys::Level)));
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

void HudCameraScript::MachineActivation() {
    setActive(machineControlPressed, true);
    setActive(machineControl, false);
    if (driveScript) {
        driveScript->PerformAction();
        // fieldEntered() reads this mark to keep the pressed look when the vehicle drives into the
        // field with the machine already on.
        driveScript->controlBtnPressed = 1;
    }
    // On levels with a hint, the object named "hand" goes away once the player has pressed the
    // button.
    if (LevelRules::showsHint(prefs(*this).getInt(keys::Level))) setActive(services(*this).objects.find("hand"), false);
}

void HudCameraScript::MachineDeactivation() {
    setActive(machineControlPressed, false);
    setActive(machineControl, true);
    if (driveScript) {
        driveScript->LeaveAction();
        // With the mark cleared, fieldEntered() shows the plain button again.
        driveScript->controlBtnPressed = 0;
    }
}

void HudCameraScript::playBusSound() {
    if (AudioSource* a = Vehicle ? Vehicle->getComponent<AudioSource>() : nullptr) a->play();
}

void HudCameraScript::stopBusSound() {
    if (AudioSource* a = Vehicle ? Vehicle->getComponent<AudioSource>() : nullptr) a->stop();
}

void HudCameraScript::BusStopFunction() {
    // Only brakes; within this class the release comes from resumeFunction().
    if (driveScript) driveScript->applyBreak();
}

void HudCameraScript::switchCameraFunction() {
    // Looked up on each press, before the range check, so applyView() turns the target that is in
    // the scene now.
    CameraTarget = services(*this).objects.findWithTag("CameraTarget");
    if (cameraPosition < 1 || cameraPosition > kViews) return;
    applyView(cameraPosition);
    // Moves on by one and wraps: with six views, 1 becomes 2 and 6 becomes 1.
    cameraPosition = cameraPosition % kViews + 1;
}

// Example with six views and `cameraPosition` 3, so view 2 is showing: view 5 needs (5 - 3 + 6) %
// 6 + 1 = 3 presses, while view 2 gives 6, a whole round, and is returned as 0.
int HudCameraScript::pressesTo(int view) const {
    if (cameraPosition < 1 || cameraPosition > kViews) return 0;
    // The next press applies `cameraPosition`; a whole round of presses comes back to the view now.
    const int presses = (view - cameraPosition + kViews) % kViews + 1;
    return presses == kViews ? 0 : presses;
}

void HudCameraScript::applyView(int view) {
    struct View {
        bool turns;
        glm::vec3 rotation;
        float distance, height;
    };
    // A row with `turns` false leaves the target's rotation alone, so view 2 keeps the 25 degrees
    // that view 1 set.
    static const View views[kViews] = {
        {true, {25, 0, 0}, 12, 4},  {false, {}, 8, 3},         {true, {0, 80, 0}, 14, 3},
        {true, {0, -80, 0}, 14, 3}, {true, {25, 0, 0}, 21, 7}, {true, {0, 0, 0}, 9, 27},
    };
    // Views count from 1 and the table from 0. There is no check here: switchCameraFunction() has
    // already refused numbers outside the range.
    const View& v = views[view - 1];
    if (v.turns && CameraTarget) CameraTarget->transform().setLocalEulerAngles(v.rotation);
    if (smoothFollowScript) {
        smoothFollowScript->distance = v.distance;
        smoothFollowScript->height = v.height;
        // Assigned for every view, so moving on from the view from above also clears it.
        smoothFollowScript->holdThroughTurns = view == kViewFromAbove;
    }
    // The other views do not switch the camera on; they count on it being active since start()
    // applied view 1.
    if (view == 1) setActive(OutSideCamera, true);
}

}  // namespace furrow
