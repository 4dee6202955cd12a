#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "engine/ui/UiText.h"
#include "game/play/FreeflightCamera.h"
#include "game/play/HudCameraScript.h"
#include "game/play/SkipLevelController.h"
#include "game/play/SmoothFollow2.h"

namespace furrow {

void registerPlayComponents(ComponentRegistry& registry) {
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
    registry.add<SkipLevelController>("SkipLevelController")
        .field("skipLevelDialog", &SkipLevelController::skipLevelDialog)
        .operation("skipLevelButton", &SkipLevelController::skipLevelButton)
        .operation("skipLevelDialogNoButton", &SkipLevelController::skipLevelDialogNoButton)
        .operation("skipLevelDialogYesButton", &SkipLevelController::skipLevelDialogYesButton);
    registry.add<FreeflightCamera>("FreeflightCamera")
        .field("speedNormal", &FreeflightCamera::speedNormal)
        .field("speedFast", &FreeflightCamera::speedFast)
        .field("mouseSensitivityX", &FreeflightCamera::mouseSensitivityX)
        .field("mouseSensitivityY", &FreeflightCamera::mouseSensitivityY);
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
