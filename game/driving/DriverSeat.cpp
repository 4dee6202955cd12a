/*
 * Finds the scene's seat or makes it, and picks the driven vehicle from a caller's list by the
 * choice held there.
 */
#include "game/driving/DriverSeat.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/store/Preferences.h"
#include "game/platform/GameServices.h"
#include "game/state/VehicleChoice.h"

namespace furrow {

DriverSeat& DriverSeat::of(const Component& asker) {
    SceneObjects& objects = services(asker).objects;
    if (GameObject* o = objects.findPath(kObjectName))
        if (auto* seat = o->getComponent<DriverSeat>()) return *seat;
    DriverSeat& seat = objects.createObject(kObjectName).addComponent<DriverSeat>();
    // The store is read only here, so later changes to it do not reach a seat that exists.
    seat.choose();
    return seat;
}

void DriverSeat::choose() {
    const VehicleChoice choice = VehicleChoice::of(prefs(*this));
    harvester_ = choice.harvester;
    slot_ = choice.slot;
}

GameObject* DriverSeat::pick(GameObject* harvesterObject, const std::vector<GameObject*>& slots) const {
    return harvester_ ? harvesterObject : pickSlot(slots, nullptr);
}

GameObject* DriverSeat::pickSlot(const std::vector<GameObject*>& slots, GameObject* current) const {
    // A negative slot becomes a huge size_t, so the one comparison rejects it too; slot 2 of a
    // two-entry list gives current.
    const auto chosen = static_cast<size_t>(slot_);
    return chosen < slots.size() ? slots[chosen] : current;
}

}  // namespace furrow
