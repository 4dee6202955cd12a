#pragma once
#include <vector>

namespace furrow {

class GameObject;
class PreferenceStore;

// The vehicle a level scene drives, chosen alike by the wheel, the pedals, the HUD and the
// camera: the harvester on the harvester levels, else the vehicle in slot "Vehicle" - 1.
struct VehicleChoice {
    static constexpr int kSlots = 3;
    // "Vehicle" 1, 2 or 3 picks slot 0, 1 or 2; any other value (none chosen yet, or the
    // four-vehicle screen's fourth) is the first tractor.
    static int slot(const PreferenceStore& store);
    // The vehicle in that slot; where the scene has no such slot `current` stays.
    static GameObject* bySlot(const PreferenceStore& store, const std::vector<GameObject*>& vehicles, GameObject* current);
    static GameObject* forLevel(const PreferenceStore& store, GameObject* harvester, const std::vector<GameObject*>& vehicles,
                                GameObject* current);
};

}  // namespace furrow
