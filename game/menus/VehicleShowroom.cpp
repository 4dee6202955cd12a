/*
 * Steps through the models of `List` with an index the arrows move, and redraws the chosen model
 * at once. The update then works out the arrows, the lock and the cash label anew from that index
 * and the preferences, so a payment made by buyShown() reaches the label without a separate call.
 */
#include "game/menus/VehicleShowroom.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void VehicleShowroom::LeftButton() {
    --selectedVehicle;
    hideAll();
    show(selectedVehicle);
}

void VehicleShowroom::RightButton() {
    ++selectedVehicle;
    hideAll();
    show(selectedVehicle);
}

void VehicleShowroom::update() {
    setLeftRightButtons(selectedVehicle, 0, static_cast<int>(List.size()) - 1);
    setLocks();
    showCash();
}

void VehicleShowroom::setLeftRightButtons(int number, int min, int max) {
    // With four vehicles min is 0 and max is 3: index 0 hides the left arrow, 3 hides the right
    // one, and 1 and 2 show both.
    if (number != min && number != max) {
        setActive(leftButton, true);
        setActive(rightButton, true);
    }
    if (number == min) {
        setActive(leftButton, false);
        setActive(rightButton, true);
    }
    if (number == max) {
        setActive(rightButton, false);
        setActive(leftButton, true);
    }
}

void VehicleShowroom::showCash() {
    if (UiText* label = cashLabel()) label->text = " $ " + std::to_string(prefs(*this).getInt(keys::TotalEarning));
}

const char* VehicleShowroom::shownKey() const {
    static constexpr std::array kKeys{keys::Vehicle1, keys::Vehicle2, keys::Vehicle3, keys::Vehicle4};
    // `List` is not consulted here: the index must lie within both the screen's own count and the
    // key table.
    if (selectedVehicle < 0 || selectedVehicle >= vehicles_ || selectedVehicle >= static_cast<int>(kKeys.size()))
        return nullptr;
    return kKeys[static_cast<size_t>(selectedVehicle)];
}

bool VehicleShowroom::buyShown(int price) {
    Preferences& store = prefs(*this);
    const char* key = shownKey();
    // An owned vehicle costs nothing: a second Yes never pays twice.
    if (store.getInt(key) == 1) return true;
    const int cash = store.getInt(keys::TotalEarning);
    // Cash equal to the price is enough: 500 against 500 pays and leaves 0. Nothing is written on
    // a refusal.
    if (cash < price) return false;
    store.setInt(keys::TotalEarning, cash - price);
    store.setInt(key, 1);
    return true;
}

}  // namespace furrow
