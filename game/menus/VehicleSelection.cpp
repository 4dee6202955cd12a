/*
 * Lets the player browse, buy and choose a vehicle, on top of the browsing state kept by
 * VehicleShowroom. The overrides here hide and show models with their panels and work out
 * `isLocked` from the shown vehicle's ownership key. That flag decides whether NextButton stores
 * the choice and moves on or brings up the unlock dialog. Buying takes two presses: BuyButton asks
 * and yesButton pays. Vehicle indexes start at 0, while the stored vehicle number starts at 1.
 */
#include "game/menus/VehicleSelection.h"

#include "engine/audio/SoundVolume.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdManager.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void VehicleSelection::describe(ComponentRegistry& registry) {
    registry.add<VehicleSelection>("VehicleSelection")
        .field("leftButton", &VehicleSelection::leftButton)
        .field("rightButton", &VehicleSelection::rightButton)
        .field("selectButton", &VehicleSelection::selectButton)
        .field("totalEarningTxt", &VehicleSelection::totalEarningTxt)
        .field("unlockDialog", &VehicleSelection::unlockDialog)
        .field("unlockDialogText", &VehicleSelection::unlockDialogText)
        .field("insuficientCash", &VehicleSelection::insuficientCash)
        .field("isLocked", &VehicleSelection::isLocked)
        .field("buyBtn", &VehicleSelection::buyBtn)
        .field("List", &VehicleSelection::List)
        .field("Vehicle2Price", &VehicleSelection::Vehicle2Price)
        .field("Vehicle3Price", &VehicleSelection::Vehicle3Price)
        .field("selectedVehicle", &VehicleSelection::selectedVehicle)
        .field("Car_Specs", &VehicleSelection::Car_Specs)
        .operation("LeftButton", &VehicleSelection::LeftButton)
        .operation("RightButton", &VehicleSelection::RightButton)
        .operation("NextButton", &VehicleSelection::NextButton)
        .operation("HomeButton", &VehicleSelection::HomeButton)
        .operation("BuyButton", &VehicleSelection::BuyButton)
        .operation("yesButton", &VehicleSelection::yesButton)
        .operation("noButton", &VehicleSelection::noButton)
        .operation("OKButton", &VehicleSelection::OKButton);
}

namespace {

// Shared by start() and onDestroy(), which must use the same name to find the same sequence.
constexpr const char* kEntryMute = "EntryMute";

}  // namespace

void VehicleSelection::start() {
    Preferences& store = prefs(*this);
    // The first vehicle has no price, so it is marked as owned on each entry; there is no other
    // way to get it here.
    store.setInt(keys::Vehicle1, 1);
    isLocked = false;
    showCash();
    store.setInt(keys::Level, 1);
    // Key value 0 means the player has sound on. With sound off the mute is skipped, since its end
    // would set the volume to 1 and override the player's choice.
    if (store.getInt(keys::Volume) == 0) {
        setGlobalVolume(0.0f);
        startSequence(kEntryMute, kEntryMuteSeconds, [this] { setGlobalVolume(1.0f); });
    }
}

void VehicleSelection::onDestroy() {
    // Leaving within the mute would otherwise keep the whole game silent.
    if (sequenceRunning(kEntryMute)) setGlobalVolume(1.0f);
}

void VehicleSelection::NextButton() {
    if (isLocked) {
        showDialogs();
        return;
    }
    // Index 1, the second vehicle, is stored as 2. The choice is saved before the scene request so
    // the next scene can read it.
    prefs(*this).setInt(keys::Vehicle, selectedVehicle + 1);
    services(*this).scenes.load(scenes::LevelSelection);
}

void VehicleSelection::HomeButton() {
    services(*this).scenes.load(scenes::MainMenu);
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

// Spends nothing. A vehicle without a price keeps the dialog's earlier text, but the dialog still
// opens.
void VehicleSelection::BuyButton() {
    if (const std::optional<int> price = priceOf(selectedVehicle); price && unlockDialogText)
        unlockDialogText->text = nameOf(selectedVehicle) + " costs $ " + std::to_string(*price) + ". You have $ " +
                                 std::to_string(prefs(*this).getInt(keys::TotalEarning)) + ".";
    setActive(unlockDialog, true);
}

void VehicleSelection::yesButton() {
    // With too little cash this opens the notice, which stays up after the unlock dialog closes.
    unlockFunction();
    setActive(unlockDialog, false);
}

void VehicleSelection::noButton() { setActive(unlockDialog, false); }

void VehicleSelection::OKButton() { setActive(insuficientCash, false); }

// Starts from "unlocked" so nothing carries over from the vehicle shown before. A key reading 0
// locks and hides Select, 1 brings Select back, and another value or a missing key leaves Select
// as it was.
void VehicleSelection::setLocks() {
    setActive(buyBtn, false);
    isLocked = false;
    const char* key = shownKey();
    if (!key) return;
    const int owned = prefs(*this).getInt(key);
    if (owned == 0) {
        setActive(buyBtn, true);
        setActive(selectButton, false);
        isLocked = true;
    } else if (owned == 1) {
        setActive(selectButton, true);
    }
}

void VehicleSelection::showDialogs() {
    const std::optional<int> price = priceOf(selectedVehicle);
    if (!price || !unlockDialog) return;
    const Preferences& store = prefs(*this);
    const char* key = shownKey();
    // Slides the dialog in when the cash covers the price and the vehicle is not owned yet. `key`
    // is used unchecked, so an index given a price in priceOf also needs a key from shownKey.
    if (store.getInt(keys::TotalEarning) >= *price && store.getInt(key) == 0)
        Tween::moveWorldY(*unlockDialog, kDialogY, kDialogSlideSeconds, Ease::OutBack);
}

void VehicleSelection::unlockFunction() {
    const std::optional<int> price = priceOf(selectedVehicle);
    if (!price) return;
    // A false result from buyShown is treated as too little cash.
    if (!buyShown(*price)) setActive(insuficientCash, true);
}

void VehicleSelection::hideAll() {
    for (size_t i = 0; i < List.size(); ++i) {
        if (GameObject* model = List[i]) {
            model->setActive(false);
            model->transform().setLocalPosition(kDisplayPosition);
        }
        // Panels pair with models by index, but the lists may differ in length, so each is bounded
        // separately.
        if (i < Car_Specs.size() && Car_Specs[i]) Car_Specs[i]->gameObject().setActive(false);
    }
}

void VehicleSelection::show(int index) {
    // A negative index would turn into a huge size_t in the cast below, so it is turned away
    // first.
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    if (i < Car_Specs.size() && Car_Specs[i]) Car_Specs[i]->gameObject().setActive(true);
    if (i < List.size()) setActive(List[i], true);
}

// Index 1 gives Vehicle2Price. Index 0 and those past the last vehicle have no price, which
// callers take as "not for sale".
std::optional<int> VehicleSelection::priceOf(int index) const {
    switch (index) {
        case 1: return Vehicle2Price;
        case 2: return Vehicle3Price;
        default: return std::nullopt;
    }
}

std::string VehicleSelection::nameOf(int index) const {
    const auto i = static_cast<size_t>(index);
    const Transform* name = i < Car_Specs.size() && Car_Specs[i] ? Car_Specs[i]->find("Name") : nullptr;
    const UiText* label = name ? name->gameObject().getComponent<UiText>() : nullptr;
    // Used when the panel, its "Name" child or the text element is missing: index 1 then reads
    // "Tractor 2".
    return label ? label->text : "Tractor " + std::to_string(index + 1);
}

void VehicleSelection::setGlobalVolume(float volume) { services(*this).volume.setGlobalVolume(volume); }

}  // namespace furrow
