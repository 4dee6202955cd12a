#include "game/play/SkipLevelController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "game/ads/AdsIDScript.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void SkipLevelController::describe(ComponentRegistry& registry) {
    registry.add<SkipLevelController>("SkipLevelController")
        .field("skipLevelDialog", &SkipLevelController::skipLevelDialog)
        .operation("skipLevelButton", &SkipLevelController::skipLevelButton)
        .operation("skipLevelDialogNoButton", &SkipLevelController::skipLevelDialogNoButton)
        .operation("skipLevelDialogYesButton", &SkipLevelController::skipLevelDialogYesButton);
}

void SkipLevelController::skipLevelButton() {
    services(*this).time.timeScale = 0.0f;
    setActive(skipLevelDialog, true);
}

void SkipLevelController::skipLevelDialogNoButton() {
    services(*this).time.timeScale = 1.0f;
    setActive(skipLevelDialog, false);
}

void SkipLevelController::skipLevelDialogYesButton() {
    services(*this).time.timeScale = 1.0f;
    Preferences& store = prefs(*this);
    const int unlocked = store.getInt(keys::UnlockedLevel);
    if (unlocked < AdsIDScript::totalLevel && unlocked == store.getInt(keys::Level))
        store.setInt(keys::UnlockedLevel, unlocked + 1);
    store.setString(keys::GameOver, outcomes::LevelSkipped);
    // A skip pays nothing: without these the result screen would pay the last level's
    // earnings again on every skip.
    store.setInt(keys::Earning, 0);
    store.setInt(keys::Time, 0);
    services(*this).scenes.load(scenes::GameOver);
}

}  // namespace furrow
