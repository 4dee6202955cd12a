/*
 * Runs a chooser that has a single choice: start() stores model 0 and then has Set() show it. The
 * remaining handlers either request another scene or open the dialog, and none of them changes the
 * stored choice.
 */
#include "game/menus/TractorSelection.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "game/menus/VehicleSelection.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void TractorSelection::describe(ComponentRegistry& registry) {
    registry.add<TractorSelection>("TractorSelection")
        .field("Tractors", &TractorSelection::Tractors)
        .field("leftBtn", &TractorSelection::leftBtn)
        .field("unlockDialogue", &TractorSelection::unlockDialogue)
        .operation("NextButton", &TractorSelection::NextButton)
        .operation("HomeButton", &TractorSelection::HomeButton)
        .operation("BuyButton", &TractorSelection::BuyButton)
        .operation("Set", &TractorSelection::Set);
}

void TractorSelection::start() {
    // Must come before Set(), which does nothing unless this key reads 0; a choice left over from
    // an earlier visit would otherwise keep the first model from being shown.
    prefs(*this).setInt(keys::Tractor, 0);
    Set();
}

void TractorSelection::NextButton() { services(*this).scenes.load(scenes::LevelSelectionMinimal); }

void TractorSelection::HomeButton() { services(*this).scenes.load(scenes::MainMenu); }

void TractorSelection::BuyButton() { setActive(unlockDialogue, true); }

void TractorSelection::Set() {
    if (prefs(*this).getInt(keys::Tractor) != 0) return;
    // The first model has nothing to its left, so the arrow goes.
    setActive(leftBtn, false);
    if (!Tractors.empty()) setActive(Tractors.front(), true);
}

}  // namespace furrow
