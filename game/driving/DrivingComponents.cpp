/*
 * Pairs string names with the members of four driving components and hands them to the registry in
 * one call. The strings are separate from the C++ identifiers, so renaming a member leaves its
 * registered name unchanged until the string is edited too. DriverSeat has no entry, as
 * DriverSeat::of adds it from code.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "game/GameComponents.h"
#include "game/driving/DriveScript.h"
#include "game/driving/SkidSound.h"
#include "game/driving/SteeringController.h"
#include "game/driving/TouchRace.h"

namespace furrow {

void registerDrivingComponents(ComponentRegistry& registry) {
    // hudScript and touchRaceScript are left out: DriveScript::start looks them up on the HUD
    // object.
    registry.add<DriveScript>("DriveScript")
        .field("wheels", &DriveScript::wheels)
        .field("enginePower", &DriveScript::enginePower)
        .field("engineStart", &DriveScript::engineStart)
        .field("power", &DriveScript::power)
        .field("brake", &DriveScript::brake)
        .field("steer", &DriveScript::steer)
        .field("maxSteer", &DriveScript::maxSteer)
        .field("busSpeed", &DriveScript::busSpeed)
        .field("raceOn", &DriveScript::raceOn)
        .field("accelerator", &DriveScript::accelerator)
        .field("divider", &DriveScript::divider)
        .field("centerOfMass", &DriveScript::centerOfMass)
        .field("percentagebar", &DriveScript::percentagebar)
        .field("ignition", &DriveScript::ignition)
        .field("idle", &DriveScript::idle)
        .field("Machine", &DriveScript::Machine)
        .field("machineActive", &DriveScript::machineActive)
        .field("controlBtnPressed", &DriveScript::controlBtnPressed)
        .field("count", &DriveScript::count)
        .field("hand", &DriveScript::hand)
        .operation("applyBreak", &DriveScript::applyBreak)
        .operation("releaseBreak", &DriveScript::releaseBreak)
        .operation("PerformAction", &DriveScript::PerformAction)
        .operation("LeaveAction", &DriveScript::LeaveAction);
    // skidding, marks and mark are running state and not listed; awake clears skidding, and the
    // strip is made with the first mark.
    registry.add<SkidSound>("SkidSound")
        .field("skidAt", &SkidSound::skidAt)
        .field("markWidth", &SkidSound::markWidth)
        .field("skidMaterial", &SkidSound::skidMaterial);
    // The order of vehicles matters, since DriverSeat uses the chosen slot as an index into it:
    // slot 2 is the third entry.
    registry.add<SteeringController>("SteeringController")
        .field("Harvester", &SteeringController::Harvester)
        .field("vehicles", &SteeringController::vehicles)
        .field("touchRectTexture", &SteeringController::touchRectTexture)
        .operation("checkVehicles", &SteeringController::checkVehicles);
    // The pedals' vehicles need the same order as the wheel's, or one slot would stand for
    // different vehicles. The pointer operations come in down and up pairs, one pair for each
    // button.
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

}  // namespace furrow
