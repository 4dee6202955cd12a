/*
 * Maps saved preferences to one of the scene's objects: forLevel decides between harvester and
 * list, and bySlot indexes the list by what slot returns. The store is read on each call, so a
 * changed preference counts at once.
 */
#include "game/driving/VehicleChoice.h"

#include "engine/store/PreferenceStore.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"

namespace furrow {

int VehicleChoice::slot(const PreferenceStore& store) {
    const int chosen = store.getInt(keys::Vehicle);
    // The range test keeps the result within 0 to 2, so the later cast to size_t cannot wrap.
    return chosen >= 1 && chosen <= kSlots ? chosen - 1 : 0;
}

GameObject* VehicleChoice::bySlot(const PreferenceStore& store, const std::vector<GameObject*>& vehicles, GameObject* current) {
    const auto chosen = static_cast<size_t>(slot(store));
    // With two vehicles, slot 2 fails 2 < 2 and current is returned.
    return chosen < vehicles.size() ? vehicles[chosen] : current;
}

GameObject* VehicleChoice::forLevel(const PreferenceStore& store, GameObject* harvester, const std::vector<GameObject*>& vehicles,
                                    GameObject* current) {
    if (LevelRules::isHarvesterLevel(store.getInt(keys::Level))) return harvester;
    return bySlot(store, vehicles, current);
}

}  // namespace furrow
