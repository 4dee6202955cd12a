#include "game/driving/TouchRace.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/driving/DriveScript.h"
#include "game/driving/VehicleChoice.h"
#include "game/platform/GameServices.h"

namespace furrow {

void TouchRace::describe(ComponentRegistry& registry) {
    registry.add<TouchRace>("TouchRace")
        .field("isRacePressed", &TouchRace::isRacePressed)
        .field("isbrakePressed", &TouchRace::isbrakePressed)
        .field("Harvester", &TouchRace::Harvester)
        .field("vehicles", &TouchRace::vehicles)
        .operation("onPointerDownRaceButton", &TouchRace::onPointerDownRaceButton)
        .operation("onPointerUpRaceButton", &TouchRace::onPointerUpRaceButton)
        .operation("onPointerDownBrakeButton", &TouchRace::onPointerDownBrakeButton)
        .operation("onPointerUpBrakeButton", &TouchRace::onPointerUpBrakeButton)
        .operation("checkVehicles", &TouchRace::checkVehicles);
}

void TouchRace::checkVehicles() { Vehicle = VehicleChoice::bySlot(prefs(*this), vehicles, Vehicle); }

void TouchRace::start() {
    Vehicle = VehicleChoice::forLevel(prefs(*this), Harvester, vehicles, Vehicle);
    driveScript = Vehicle ? Vehicle->getComponent<DriveScript>() : nullptr;
}

void TouchRace::update() {
    if (!driveScript) return;
    if (isRacePressed) {
        driveScript->accelerator = 1.0f;
        driveScript->engineStart = 1.0f;
        driveScript->raceOn = true;
    }
    if (isbrakePressed) {
        driveScript->accelerator = -1.0f;
        driveScript->engineStart = 1.0f;
        driveScript->raceOn = true;
    }
    if (!isRacePressed && !isbrakePressed) {
        driveScript->accelerator = 0.0f;
        driveScript->raceOn = false;
    }
}

}  // namespace furrow
