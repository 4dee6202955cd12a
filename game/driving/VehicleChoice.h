#pragma once
#include <vector>

namespace furrow {

class GameObject;
class PreferenceStore;

// The vehicle a level scene drives, chosen alike by the wheel, the pedals, the HUD and the
// camera: the harvester on the harvester levels, else the vehicle in slot "Vehicle" - 1.
struct VehicleChoice {
    // "Vehicle" 1, 2 or 3 picks slot 0, 1 or 2, the three tested in turn, each with its own read;
    // with no match (or no such slot) `current` stays.
    static GameObject* bySlot(const PreferenceStore& store, const std::vector<GameObject*>& vehicles, GameObject* current);
    static GameObject* forLevel(const PreferenceStore& store, GameObject* harvester, const std::vector<GameObject*>& vehicles,
                                GameObject* current);
};

}  // namespace furrow
