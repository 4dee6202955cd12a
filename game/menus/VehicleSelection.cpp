#include "game/menus/VehicleSelection.h"

#include <array>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiText.h"
#include "game/platform/Prefs.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

namespace showroom {

void setLeftRightButtons(GameObject* left, GameObject* right, int number, int min, int max) {
    if (number != min && number != max) {
        setActive(left, true);
        setActive(right, true);
    }
    if (number == min) {
        setActive(left, false);
        setActive(right, true);
    }
    if (number == max) {
        setActive(right, false);
        setActive(left, true);
    }
}

std::string cashLabel(int cash) { return " $ " + std::to_string(cash); }

const char* ownershipKey(int index, int count) {
    static constexpr std::array kKeys{keys::Vehicle1, keys::Vehicle2, keys::Vehicle3, keys::Vehicle4};
    if (index < 0 || index >= count || index >= static_cast<int>(kKeys.size())) return nullptr;
    return kKeys[static_cast<size_t>(index)];
}

bool buy(PreferenceStore& store, int price, const char* key) {
    // The dialog stays open while the arrow keys change the vehicle shown: an owned one costs nothing.
    if (store.getInt(key) == 1) return true;
    const int cash = store.getInt(keys::TotalEarning);
    if (cash < price) return false;
    store.setInt(keys::TotalEarning, cash - price);
    store.setInt(key, 1);
    return true;
}

}  // namespace showroom

namespace {

constexpr const char* kEntryMute = "EntryMute";

}  // namespace

void VehicleSelection::start() {
    PreferenceStore& store = prefs(*this);
    store.setInt(keys::Vehicle1, 1);
    isLocked = false;
    showCash();
    store.setInt(keys::Level, 1);
    if (store.getInt(keys::Volume) == 0) {
        setGlobalVolume(0.0f);
        startSequence(kEntryMute, kEntryMuteSeconds, [this] { setGlobalVolume(1.0f); });
    }
}

void VehicleSelection::update() {
    setLeftRightButtons(selectedVehicle, 0, static_cast<int>(List.size()) - 1);
    setLocks();
    showCash();
}

void VehicleSelection::onDestroy() {
    // Leaving within the mute would otherwise keep the whole game silent.
    if (sequenceRunning(kEntryMute)) setGlobalVolume(1.0f);
}

void VehicleSelection::LeftButton() {
    --selectedVehicle;
    hideAll();
    show(selectedVehicle);
}

void VehicleSelection::RightButton() {
    ++selectedVehicle;
    hideAll();
    show(selectedVehicle);
}

void VehicleSelection::NextButton() {
    if (isLocked) {
        showDialogs();
        return;
    }
    prefs(*this).setInt(keys::Vehicle, selectedVehicle + 1);
    engine().scenes().load(scenes::LevelSelection);
}

void VehicleSelection::HomeButton() { engine().scenes().load(scenes::MainMenu); }

void VehicleSelection::BuyButton() { setActive(unlockDialog, true); }

void VehicleSelection::yesButton() {
    unlockFunction();
    setActive(unlockDialog, false);
}

void VehicleSelection::noButton() { setActive(unlockDialog, false); }

void VehicleSelection::OKButton() { setActive(insuficientCash, false); }

void VehicleSelection::setLeftRightButtons(int number, int min, int max) {
    showroom::setLeftRightButtons(leftButton, rightButton, number, min, max);
}

void VehicleSelection::setLocks() {
    setActive(buyBtn, false);
    isLocked = false;
    const char* key = showroom::ownershipKey(selectedVehicle, kVehicles);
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
    const PreferenceStore& store = prefs(*this);
    const char* key = showroom::ownershipKey(selectedVehicle, kVehicles);
    if (store.getInt(keys::TotalEarning) >= *price && store.getInt(key) == 0)
        Tween::moveWorldY(*unlockDialog, kDialogY, kDialogSlideSeconds, Ease::OutBack);
}

void VehicleSelection::unlockFunction() {
    const std::optional<int> price = priceOf(selectedVehicle);
    if (!price) return;
    if (!showroom::buy(prefs(*this), *price, showroom::ownershipKey(selectedVehicle, kVehicles)))
        setActive(insuficientCash, true);
}

void VehicleSelection::hideAll() {
    for (size_t i = 0; i < List.size(); ++i) {
        if (GameObject* model = List[i]) {
            model->setActive(false);
            model->transform().setLocalPosition(kDisplayPosition);
        }
        if (i < Car_Specs.size() && Car_Specs[i]) Car_Specs[i]->gameObject().setActive(false);
    }
}

void VehicleSelection::show(int index) {
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    if (i < Car_Specs.size() && Car_Specs[i]) Car_Specs[i]->gameObject().setActive(true);
    if (i < List.size()) setActive(List[i], true);
}

void VehicleSelection::showCash() {
    if (totalEarningTxt) totalEarningTxt->text = showroom::cashLabel(prefs(*this).getInt(keys::TotalEarning));
}

std::optional<int> VehicleSelection::priceOf(int index) const {
    switch (index) {
        case 1: return Vehicle2Price;
        case 2: return Vehicle3Price;
        default: return std::nullopt;
    }
}

void VehicleSelection::setGlobalVolume(float volume) { engine().get<AudioSystem>().setGlobalVolume(volume); }

}  // namespace furrow
