#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class DriveScript;
class GameObject;

// The two pedal buttons of the HUD, accelerate and brake/reverse, as drive inputs of the chosen
// vehicle's drive controller, every frame. The brake pedal drives backwards; held with the
// accelerator it wins.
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

    void start() override;
    void update() override;
};

}  // namespace furrow
