#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class DriveScript;
class GameObject;
class SteeringController;

// Who drives in the current scene (the VehicleChoice of the store), worked out once when the
// scene's first control asks. The wheel, the pedals, the HUD and the follow camera
// each pick the driven vehicle from their own scene-set lists through it, so they cannot
// disagree; the wheel also takes its seat here, where the drive controller finds it.
//
// It lives on an object of its own that the first asker adds to the scene, and goes with it.
class DriverSeat : public Component {
public:
    static constexpr const char* kObjectName = "Driver Seat";

    // The seat of the scene `asker` belongs to, made on first use.
    static DriverSeat& of(const Component& asker);

    bool harvester() const { return harvester_; }
    // The chosen slot, 0 to 2.
    int slot() const { return slot_; }
    // The driven one of a control's own lists: `harvesterObject` on a harvester level, else
    // the chosen slot of `slots`; null where the scene has no such slot.
    GameObject* pick(GameObject* harvesterObject, const std::vector<GameObject*>& slots) const;
    // The chosen slot of `slots`, whatever the level; `current` where the scene has no such slot.
    GameObject* pickSlot(const std::vector<GameObject*>& slots, GameObject* current) const;

    // The on-screen wheel, once it has started; null without one.
    SteeringController* wheel = nullptr;

private:
    void choose();

    bool harvester_ = false;
    int slot_ = 0;
};

}  // namespace furrow
