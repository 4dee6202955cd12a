#include "game/play/FuelOffer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/play/HudCameraScript.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void FuelOffer::describe(ComponentRegistry& registry) {
    registry.add<FuelOffer>("FuelOffer")
        .field("body", &FuelOffer::body)
        .field("buy", &FuelOffer::buy)
        .field("giveUp", &FuelOffer::giveUp);
}

std::string FuelOffer::offer(int cash) {
    const std::string price = std::to_string(HudCameraScript::kFuelPrice);
    if (HudCameraScript::refillGranted(cash)) return "Buy a full tank for " + price + " cash?";
    return "You have " + std::to_string(cash) + " cash: a full tank needs more than " + price + ".";
}

void FuelOffer::awake() {
    if (giveUp) giveUpBeside_ = giveUp->position;
}

void FuelOffer::show() {
    const int cash = prefs(*this).getInt(keys::TotalEarning);
    const bool granted = HudCameraScript::refillGranted(cash);
    setActive(buy, granted);
    if (giveUp) giveUp->position = granted ? giveUpBeside_ : glm::vec2(0.0f, giveUpBeside_.y);
    if (body) {
        std::string words = offer(cash);
        if (body->text != words) body->text = std::move(words);
    }
}

}  // namespace furrow
