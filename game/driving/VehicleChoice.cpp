#include "game/driving/VehicleChoice.h"

#include "engine/store/PreferenceStore.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"

namespace furrow {

GameObject* VehicleChoice::bySlot(const PreferenceStore& store, const std::vector<GameObject*>& vehicles, GameObject* current) {
    for (int slot = 0; slot < 3; ++slot)
        if (store.getInt(keys::Vehicle) == slot + 1 && slot < static_cast<int>(vehicles.size()))
            current = vehicles[static_cast<size_t>(slot)];
    return current;
}

GameObject* VehicleChoice::forLevel(const PreferenceStore& store, GameObject* harvester, const std::vector<GameObject*>& vehicles,
                                    GameObject* current) {
    if (LevelRules::isHarvesterLevel(store.getInt(keys::Level))) return harvester;
    return bySlot(store, vehicles, current);
}

}  // namespace furrow
