/*
 * Switches between the offer and refusal panels from the stored cash, when enabled and again on
 * each update, so a change of cash shows while the dialog is open. The decision is
 * HudCameraScript::refillGranted(), the same test FuelYesButton() makes before it takes the money.
 */
#include "game/play/FuelOffer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"
#include "game/play/HudCameraScript.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void FuelOffer::describe(ComponentRegistry& registry) {
    registry.add<FuelOffer>("FuelOffer")
        .field("offer", &FuelOffer::offer)
        .field("refusal", &FuelOffer::refusal)
        .field("refusalText", &FuelOffer::refusalText);
}

std::string FuelOffer::refused(int cash) {
    return "You have " + std::to_string(cash) + " cash: a full tank needs more than " +
           std::to_string(HudCameraScript::kFuelPrice) + ".";
}

void FuelOffer::show() {
    const int cash = prefs(*this).getInt(keys::TotalEarning);
    const bool granted = HudCameraScript::refillGranted(cash);
    setActive(offer, granted);
    setActive(refusal, !granted);
    if (!granted && refusalText) {
        std::string words = refused(cash);
        // Assigned only when the words differ, so the call on each update leaves an unchanged
        // label alone.
        if (refusalText->text != words) refusalText->text = std::move(words);
    }
}

}  // namespace furrow
