/*
 * The pointer handlers latch two pressed flags, and feed turns them into throttle, engine start
 * and race state on the vehicle it is given. start has to run first, because it picks the vehicle
 * and caches the DriveScript that feeds compares against.
 */
#include "game/driving/TouchRace.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"

namespace furrow {

void TouchRace::describe(ComponentRegistry& registry) {
    registry.add<TouchRace>("TouchRace")
        .field("isRacePressed", &TouchRace::isRacePressed)
        .field("isbrakePressed", &TouchRace::isbrakePressed)
        .field("Harvester", &TouchRace::Harvester)
        .field("vehicles", &TouchRace::vehicles)
        .runtime("Vehicle", &TouchRace::Vehicle)
        .runtime("driveScript", &TouchRace::driveScript)
        .operation("onPointerDownRaceButton", &TouchRace::onPointerDownRaceButton)
        .operation("onPointerUpRaceButton", &TouchRace::onPointerUpRaceButton)
        .operation("onPointerDownBrakeButton", &TouchRace::onPointerDownBrakeButton)
        .operation("onPointerUpBrakeButton", &TouchRace::onPointerUpBrakeButton)
        .operation("checkVehicles", &TouchRace::checkVehicles);
}

void TouchRace::checkVehicles() { Vehicle = DriverSeat::of(*this).pickSlot(vehicles, Vehicle); }

void TouchRace::start() {
    Vehicle = DriverSeat::of(*this).pick(Harvester, vehicles);
    // Null when no vehicle is picked; feeds then matches nothing, as it compares with the address
    // of a real DriveScript.
    driveScript = Vehicle ? Vehicle->getComponent<DriveScript>() : nullptr;
}

void TouchRace::feed(DriveScript& vehicle) const {
    if (isRacePressed) {
        vehicle.accelerator = 1.0f;
        vehicle.engineStart = 1.0f;
        vehicle.raceOn = true;
    }
    // Comes second so that with both flags set the accelerator goes to 1 and then to -1; swapping
    // the blocks would let the race pedal win.
    if (isbrakePressed) {
        vehicle.accelerator = -1.0f;
        vehicle.engineStart = 1.0f;
        vehicle.raceOn = true;
    }
    // Without this the accelerator would keep its last value after release.
    if (!isRacePressed && !isbrakePressed) {
        vehicle.accelerator = 0.0f;
        vehicle.raceOn = false;
    }
}

}  // namespace furrow
