/*
 * Swaps one text element between two looks, with the stored key deciding afresh on each update. An
 * object without a UiText is left alone.
 */
#include "game/menus/OwnershipLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"

namespace furrow {

void OwnershipLabel::describe(ComponentRegistry& registry) {
    registry.add<OwnershipLabel>("OwnershipLabel")
        .field("vehicleKey", &OwnershipLabel::vehicleKey)
        .field("ownedText", &OwnershipLabel::ownedText)
        .field("ownedColor", &OwnershipLabel::ownedColor);
}

void OwnershipLabel::start() {
    label_ = gameObject().getComponent<UiText>();
    if (!label_) return;
    // Taken before the first update, which overwrites the label; without these copies the scene's
    // price could not be put back.
    priceText_ = label_->text;
    priceColor_ = label_->color;
}

void OwnershipLabel::update() {
    if (!label_) return;
    // Exactly 1 counts as owned; other values show the price.
    const bool owned = prefs(*this).getInt(vehicleKey) == 1;
    label_->text = owned ? ownedText : priceText_;
    label_->color = owned ? ownedColor : priceColor_;
}

}  // namespace furrow
