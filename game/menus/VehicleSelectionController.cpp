/*
 * Drives a vehicle chooser whose dialogs are moved by animators instead of being switched on and
 * off. The overrides refresh the models and the lock for the shown vehicle, and SelectBUtton acts
 * on the resulting `isLocked`. An unlocked vehicle is stored and the next scene requested; a
 * locked one leads to either the unlock dialog or the cash dialog. The purchase itself happens
 * when the unlock dialog is answered with yes.
 */
#include "game/menus/VehicleSelectionController.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void VehicleSelectionController::describe(ComponentRegistry& registry) {
    registry.add<VehicleSelectionController>("VehicleSelectionController")
        .field("leftButton", &VehicleSelectionController::leftButton)
        .field("rightButton", &VehicleSelectionController::rightButton)
        .field("totalEarningText", &VehicleSelectionController::totalEarningText)
        .field("lockedImage", &VehicleSelectionController::lockedImage)
        .field("isLocked", &VehicleSelectionController::isLocked)
        .field("loading", &VehicleSelectionController::loading)
        .field("List", &VehicleSelectionController::List)
        .field("Vehicle2Price", &VehicleSelectionController::Vehicle2Price)
        .field("Vehicle3Price", &VehicleSelectionController::Vehicle3Price)
        .field("Vehicle4Price", &VehicleSelectionController::Vehicle4Price)
        .field("selectedVehicle", &VehicleSelectionController::selectedVehicle)
        .field("unlockDialogAnimator", &VehicleSelectionController::unlockDialogAnimator)
        .field("insufficientCashDialogAnimator", &VehicleSelectionController::insufficientCashDialogAnimator)
        .operation("LeftButton", &VehicleSelectionController::LeftButton)
        .operation("RightButton", &VehicleSelectionController::RightButton)
        .operation("SelectBUtton", &VehicleSelectionController::SelectBUtton)
        .operation("UnLockedDialogYesButton", &VehicleSelectionController::UnLockedDialogYesButton)
        .operation("UnLockedDialogNoButton", &VehicleSelectionController::UnLockedDialogNoButton)
        .operation("InSufcientCashDialogOkButton", &VehicleSelectionController::InSufcientCashDialogOkButton)
        .operation("LoadLevel", &VehicleSelectionController::LoadLevel);
}

void VehicleSelectionController::start() {
    isLocked = false;
    showCash();
    // Marks the unpriced first vehicle as owned, so setLocks does not lock it through a key still
    // reading 0.
    prefs(*this).setInt(keys::Vehicle1, 1);
}

void VehicleSelectionController::SelectBUtton() {
    // Returning here keeps a locked vehicle from being written as the choice.
    if (isLocked) {
        showDialogs();
        return;
    }
    Preferences& store = prefs(*this);
    // Stored one higher than the index, so the fourth vehicle, index 3, becomes 4.
    store.setInt(keys::Vehicle, selectedVehicle + 1);
    services(*this).log.write("Vehicle = " + std::to_string(store.getInt(keys::Vehicle)));
    // Raised before the request; onSceneLoadFailed lowers it again, so a failed load does not
    // leave the panel covering the menu.
    setActive(loading, true);
    services(*this).scenes.load(scenes::LevelSelection);
}

void VehicleSelectionController::UnLockedDialogYesButton() { unlockFunction(); }

void VehicleSelectionController::UnLockedDialogNoButton() { sendDown(unlockDialogAnimator); }

void VehicleSelectionController::InSufcientCashDialogOkButton() { sendDown(insufficientCashDialogAnimator); }

void VehicleSelectionController::onSceneLoadFailed(const std::string&) { setActive(loading, false); }

// The name comes from whatever invokes the operation and goes to the loader unchanged. Neither the
// lock nor the stored vehicle is consulted, and no loading panel is shown.
void VehicleSelectionController::LoadLevel(const std::string& LevelName) { services(*this).scenes.load(LevelName); }

// Clears the previous vehicle's lock first. A stored 0 locks; any other value, or no key for this
// index, leaves the vehicle selectable.
void VehicleSelectionController::setLocks() {
    setActive(lockedImage, false);
    isLocked = false;
    const char* key = shownKey();
    if (key && prefs(*this).getInt(key) == 0) {
        setActive(lockedImage, true);
        isLocked = true;
    }
}

void VehicleSelectionController::showDialogs() {
    const Preferences& store = prefs(*this);
    const std::optional<int> price = priceOf(selectedVehicle);
    const char* key = shownKey();
    // The order counts: `price` is tested before it is read, and `key` is looked up only for a
    // priced vehicle, so each index with a price needs a key as well. With a price of 5000,
    // earnings of 5000 are enough.
    if (price && store.getInt(keys::TotalEarning) >= *price && store.getInt(key) == 0) {
        // Vehicle index n is the purchase case n.
        services(*this).log.write("Condition " + std::to_string(selectedVehicle));
        bringUp(unlockDialogAnimator);
        return;
    }
    services(*this).log.write("else");
    // Reached for too little cash, but also for an index without a price or a vehicle already
    // owned.
    bringUp(insufficientCashDialogAnimator);
}

void VehicleSelectionController::unlockFunction() {
    // The dialog goes down whatever comes of the purchase. Cash was compared with the price in
    // showDialogs before the dialog came up.
    sendDown(unlockDialogAnimator);
    if (const std::optional<int> price = priceOf(selectedVehicle)) buyShown(*price);
}

void VehicleSelectionController::hideAll() {
    for (GameObject* model : List) setActive(model, false);
}

void VehicleSelectionController::show(int index) {
    // An index outside the list shows nothing, so after hideAll no model would be visible.
    if (index < 0 || index >= static_cast<int>(List.size())) return;
    setActive(List[static_cast<size_t>(index)], true);
}

// Prices begin at index 1, and index 3 gives Vehicle4Price. A further vehicle needs a case here,
// or it can be locked but never bought.
std::optional<int> VehicleSelectionController::priceOf(int index) const {
    switch (index) {
        case 1: return Vehicle2Price;
        case 2: return Vehicle3Price;
        case 3: return Vehicle4Price;
        default: return std::nullopt;
    }
}

// The object is activated because the scene may start with it inactive; the flag then selects the
// raised state.
void VehicleSelectionController::bringUp(Animator* dialog) {
    if (!dialog) return;
    dialog->gameObject().setActive(true);
    dialog->setBool(kDialogDown, false);
}

// Only sets the flag and leaves the object active, so the animator can still play the way down.
// bringUp clears the same flag the next time.
void VehicleSelectionController::sendDown(Animator* dialog) {
    if (dialog) dialog->setBool(kDialogDown, true);
}

}  // namespace furrow
