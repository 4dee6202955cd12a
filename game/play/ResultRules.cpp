#include "game/play/ResultRules.h"

#include "engine/core/GameObject.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/ads/AddControllerScript.h"
#include "game/state/Cash.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void ResultRules::loadLevel(const Preferences& store) {
    AddControllerScript::LoadLevelAds(scenes::level(store.getInt(keys::Level)));
}

void ResultRules::unlockNextLevel(Preferences& store) {
    const int unlocked = store.getInt(keys::UnlockedLevel);
    if (unlocked == store.getInt(keys::Level)) store.setInt(keys::UnlockedLevel, unlocked + 1);
}

void ResultRules::showCompletion(int level, int lastLevel, GameObject* levelComplete, GameObject* nextButton) {
    if (level > lastLevel) return;
    setActive(levelComplete, true);
    setActive(nextButton, true);
    labelNext(nextButton, level, lastLevel);
}

void ResultRules::labelNext(GameObject* nextButton, int level, int lastLevel) {
    if (level < lastLevel || !nextButton) return;
    if (UiText* label = nextButton->getComponentInChildren<UiText>(true)) label->text = "All levels";
}

void ResultRules::loadNext(Preferences& store, int lastLevel) {
    const int level = store.getInt(keys::Level);
    if (level >= lastLevel) {
        AddControllerScript::LoadLevelAds(scenes::LevelSelection);
        return;
    }
    store.setInt(keys::Level, level + 1);
    loadLevel(store);
}

int ResultRules::payOut(Preferences& store) { return Cash::add(store, store.getInt(keys::Earning)); }

void ResultRules::showTexts(const Preferences& store, UiText* timeTxt, UiText* earningTxt) {
    if (timeTxt) timeTxt->text = timeText(store.getInt(keys::Time));
    if (earningTxt) earningTxt->text = earningText(store.getInt(keys::Earning));
}

}  // namespace furrow
