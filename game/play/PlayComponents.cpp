/*
 * Binds the play components to names, so that their members can be reached through the registry by
 * string. For each component, add() names the type, field() pairs a string with a data member and
 * operation() pairs one with a method. The bindings are member pointers, so the compiler catches a
 * member that was renamed or removed, but it does not compare the string with the member. Nothing
 * runs here beyond the registration itself.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "engine/ui/UiText.h"
#include "game/play/FreeflightCamera.h"
#include "game/play/GameOver.h"
#include "game/play/GameOverController.h"
#include "game/play/HudCameraScript.h"
#include "game/play/SkipLevelController.h"
#include "game/play/SmoothFollow2.h"

namespace furrow {

// Each string repeats its member's name letter for letter, case included. Whatever looks a member
// up by name depends on that spelling, so changing a string is a change of interface even when the
// member stays as it is.
void registerPlayComponents(ComponentRegistry& registry) {
    // driveScript, which both hint components read from this class, is not among these fields, so
    // a value for it has to come from code and not through these bindings. resumeFunction and
    // Resume are two separate operations, and one cannot stand in for the other.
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
    // SkipLevelController::describe lists the same field and operations, so a member added to one
    // list has to be added to the other to keep them equal.
    registry.add<SkipLevelController>("SkipLevelController")
        .field("skipLevelDialog", &SkipLevelController::skipLevelDialog)
        .operation("skipLevelButton", &SkipLevelController::skipLevelButton)
        .operation("skipLevelDialogNoButton", &SkipLevelController::skipLevelDialogNoButton)
        .operation("skipLevelDialogYesButton", &SkipLevelController::skipLevelDialogYesButton);
    // Case alone separates some names: nextButton is the field holding the object and NextButton
    // the operation, and restartButton and RestartButton differ in the same way. A lookup that
    // ignored case would confuse them.
    registry.add<GameOver>("GameOver")
        .field("crash", &GameOver::crash)
        .field("timeUp", &GameOver::timeUp)
        .field("levelComplete", &GameOver::levelComplete)
        .field("restartButton", &GameOver::restartButton)
        .field("mainMenuButton", &GameOver::mainMenuButton)
        .field("nextButton", &GameOver::nextButton)
        .field("loading", &GameOver::loading)
        .field("earningTxt", &GameOver::earningTxt)
        .field("timeTxt", &GameOver::timeTxt)
        .field("dialog", &GameOver::dialog)
        .field("dialogYesButton", &GameOver::dialogYesButton)
        .field("dialogNoButton", &GameOver::dialogNoButton)
        .operation("MenuButton", &GameOver::MenuButton)
        .operation("NextButton", &GameOver::NextButton)
        .operation("RestartButton", &GameOver::RestartButton)
        .operation("RateusYesBtn", &GameOver::RateusYesBtn)
        .operation("RateusNoBtn", &GameOver::RateusNoBtn);
    // Close to GameOver's list but not interchangeable with it: the operations MenuButton and
    // RestartButton there are MainMenu and Restart here, and dialog has no counterpart of the same
    // name. The skipped-level fields and the two clips exist only on this component.
    registry.add<GameOverController>("GameOverController")
        .field("crash", &GameOverController::crash)
        .field("timeUp", &GameOverController::timeUp)
        .field("levelComplete", &GameOverController::levelComplete)
        .field("nextButton", &GameOverController::nextButton)
        .field("loading", &GameOverController::loading)
        .field("earningTxt", &GameOverController::earningTxt)
        .field("timeTxt", &GameOverController::timeTxt)
        .field("levelSkippedDialog", &GameOverController::levelSkippedDialog)
        .field("skippedLevelText", &GameOverController::skippedLevelText)
        .field("NextButtonSkip", &GameOverController::NextButtonSkip)
        .field("levelCompleteClip", &GameOverController::levelCompleteClip)
        .field("gameOverClip", &GameOverController::gameOverClip)
        .field("RateUsDialog", &GameOverController::RateUsDialog)
        .operation("MainMenu", &GameOverController::MainMenu)
        .operation("NextButton", &GameOverController::NextButton)
        .operation("Restart", &GameOverController::Restart)
        .operation("RatusButtonClick", &GameOverController::RatusButtonClick)
        .operation("FacebookButton", &GameOverController::FacebookButton)
        .operation("NoButton", &GameOverController::NoButton);
    // Four fields and no operations: by these bindings the component can be tuned but not called.
    registry.add<FreeflightCamera>("FreeflightCamera")
        .field("speedNormal", &FreeflightCamera::speedNormal)
        .field("speedFast", &FreeflightCamera::speedFast)
        .field("mouseSensitivityX", &FreeflightCamera::mouseSensitivityX)
        .field("mouseSensitivityY", &FreeflightCamera::mouseSensitivityY);
    // target binds a Transform, while CameraTargets and harvesterTarget bind GameObjects. A target
    // set through this field is a fallback: SmoothFollow2::start replaces it when the driver's
    // seat picks an object and keeps it otherwise. The numeric fields have defaults in the class,
    // such as 6 for distance, which hold until something sets them.
    registry.add<SmoothFollow2>("SmoothFollow2")
        .field("target", &SmoothFollow2::target)
        .field("CameraTargets", &SmoothFollow2::CameraTargets)
        .field("harvesterTarget", &SmoothFollow2::harvesterTarget)
        .field("distance", &SmoothFollow2::distance)
        .field("height", &SmoothFollow2::height)
        .field("heightDamping", &SmoothFollow2::heightDamping)
        .field("rotationDamping", &SmoothFollow2::rotationDamping);
}

}  // namespace furrow
