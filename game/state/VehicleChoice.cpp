/*
 * Combines two saved ints into a vehicle choice, read afresh on each call.
 */
#include "game/state/VehicleChoice.h"

#include "engine/store/Preferences.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"

namespace furrow {

VehicleChoice VehicleChoice::of(const Preferences& store) {
    const int chosen = store.getInt(keys::Vehicle);
    // A saved 3 gives slot 2; 0 and 4 both give slot 0.
    return {LevelRules::isHarvesterLevel(store.getInt(keys::Level)), chosen >= 1 && chosen <= kSlots ? chosen - 1 : 0};
}

}  // namespace furrow
