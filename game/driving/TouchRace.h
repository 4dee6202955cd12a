#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class DriveScript;
class GameObject;

// The two pedal buttons of the HUD, accelerate and brake/reverse, as drive inputs of the driven
// vehicle: its drive controller takes them every frame (see DriverInputs). The brake pedal
// drives backwards; held with the accelerator it wins.
class TouchRace : public Component {
public:
    static void describe(ComponentRegistry& registry);

    bool isRacePressed = false;
    bool isbrakePressed = false;
    GameObject* Harvester = nullptr;
    std::vector<GameObject*> vehicles;
    GameObject* Vehicle = nullptr;
    DriveScript* driveScript = nullptr;

    void onPointerDownRaceButton() { isRacePressed = true; }
    void onPointerUpRaceButton() { isRacePressed = false; }
    void onPointerDownBrakeButton() { isbrakePressed = true; }
    void onPointerUpBrakeButton() { isbrakePressed = false; }
    void checkVehicles();

    // Whether the pedals drive `vehicle` (they feed the driven vehicle only).
    bool feeds(const DriveScript& vehicle) const { return driveScript == &vehicle; }
    // The pedals' values for the frame: accelerator +1 (or -1, which wins), engine start 1 and
    // raceOn while one is held; both let go, accelerator 0 and raceOn false, engine start as it is.
    void feed(DriveScript& vehicle) const;

    void start() override;
};

}  // namespace furrow
