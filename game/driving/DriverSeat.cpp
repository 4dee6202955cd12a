#include "game/driving/DriverSeat.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/platform/GameServices.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"

namespace furrow {

DriverSeat& DriverSeat::of(const Component& asker) {
    World& world = services(asker).world;
    if (GameObject* o = world.findPath(kObjectName))
        if (auto* seat = o->getComponent<DriverSeat>()) return *seat;
    DriverSeat& seat = world.createObject(kObjectName).addComponent<DriverSeat>();
    seat.choose();
    return seat;
}

void DriverSeat::choose() {
    const PreferenceStore& store = prefs(*this);
    harvester_ = LevelRules::isHarvesterLevel(store.getInt(keys::Level));
    const int chosen = store.getInt(keys::Vehicle);
    slot_ = chosen >= 1 && chosen <= kSlots ? chosen - 1 : 0;
}

GameObject* DriverSeat::pick(GameObject* harvesterObject, const std::vector<GameObject*>& slots) const {
    return harvester_ ? harvesterObject : pickSlot(slots, nullptr);
}

GameObject* DriverSeat::pickSlot(const std::vector<GameObject*>& slots, GameObject* current) const {
    const auto chosen = static_cast<size_t>(slot_);
    return chosen < slots.size() ? slots[chosen] : current;
}

}  // namespace furrow
