#include "game/play/GameOver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/Scenes.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiText.h"
#include "game/ads/AddControllerScript.h"
#include "game/ads/AdsIDScript.h"
#include "game/state/LevelRules.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void GameOver::describe(ComponentRegistry& registry) {
    registry.add<GameOver>("GameOver")
        .field("crash", &GameOver::crash)
        .field("timeUp", &GameOver::timeUp)
        .field("levelComplete", &GameOver::levelComplete)
        .field("restartButton", &GameOver::restartButton)
        .field("mainMenuButton", &GameOver::mainMenuButton)
        .field("nextButton", &GameOver::nextButton)
        .field("loading", &GameOver::loading)
        .field("earningTxt", &GameOver::earningTxt)
        .field("timeTxt", &GameOver::timeTxt)
        .field("dialog", &GameOver::dialog)
        .field("dialogYesButton", &GameOver::dialogYesButton)
        .field("dialogNoButton", &GameOver::dialogNoButton)
        .operation("MenuButton", &GameOver::MenuButton)
        .operation("NextButton", &GameOver::NextButton)
        .operation("RestartButton", &GameOver::RestartButton)
        .operation("RateusYesBtn", &GameOver::RateusYesBtn)
        .operation("RateusNoBtn", &GameOver::RateusNoBtn);
}

void GameOver::start() {
    AddControllerScript::GameOverAds(services(*this));
    PreferenceStore& store = prefs(*this);
    const std::string outcome = store.getString(keys::GameOver);
    if (outcome == outcomes::TimeUp) setActive(timeUp, true);
    if (outcome == outcomes::Crash) setActive(crash, true);
    if (outcome == outcomes::LevelComplete) {
        unlockNextLevel(store);
        if (store.getInt(keys::RateUs) == 0) setActive(dialog, true);
        showCompletion(store.getInt(keys::Level), LevelRules::kLastLevel, levelComplete, nextButton);
    }
    totalEarning = payOut(store);
    showTexts(store, timeTxt, earningTxt);
}

void GameOver::onSceneLoadFailed(const std::string&) {
    setActive(loading, false);
    leaving_ = false;
}

bool GameOver::leave() {
    if (leaving_) return false;
    leaving_ = true;
    services(*this).time.timeScale = 1.0f;
    return true;
}

void GameOver::MenuButton() {
    if (!leave()) return;
    services(*this).scenes.load(scenes::MainMenu);
}

void GameOver::NextButton() {
    if (!leave()) return;
    setActive(loading, true);
    loadNext(prefs(*this), LevelRules::kLastLevel);
}

void GameOver::RestartButton() {
    if (!leave()) return;
    loadLevel(prefs(*this));
}

void GameOver::RateusYesBtn() {
    prefs(*this).setInt(keys::RateUs, 1);
    services(*this).links.open("market://details?id=" + AdsIDScript::CurrentGamebundleId);
    setActive(dialog, false);
}

void GameOver::RateusNoBtn() { setActive(dialog, false); }

void GameOver::loadLevel(const PreferenceStore& store) {
    AddControllerScript::LoadLevelAds(scenes::level(store.getInt(keys::Level)));
}

void GameOver::unlockNextLevel(PreferenceStore& store) {
    const int unlocked = store.getInt(keys::UnlockedLevel);
    if (unlocked == store.getInt(keys::Level)) store.setInt(keys::UnlockedLevel, unlocked + 1);
}

void GameOver::showCompletion(int level, int lastLevel, GameObject* levelComplete, GameObject* nextButton) {
    if (level > lastLevel) return;
    setActive(levelComplete, true);
    setActive(nextButton, true);
}

void GameOver::loadNext(PreferenceStore& store, int lastLevel) {
    const int level = store.getInt(keys::Level);
    if (level >= lastLevel) {
        AddControllerScript::LoadLevelAds(scenes::LevelSelection);
        return;
    }
    store.setInt(keys::Level, level + 1);
    loadLevel(store);
}

int GameOver::payOut(PreferenceStore& store) {
    // Summed wide and held at the ends of the range: wrapping would turn a fortune into a debt.
    const std::int64_t sum = std::int64_t{store.getInt(keys::TotalEarning)} + store.getInt(keys::Earning);
    const auto total = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    store.setInt(keys::TotalEarning, total);
    return total;
}

void GameOver::showTexts(const PreferenceStore& store, UiText* timeTxt, UiText* earningTxt) {
    if (timeTxt) timeTxt->text = timeText(store.getInt(keys::Time));
    if (earningTxt) earningTxt->text = earningText(store.getInt(keys::Earning));
}

}  // namespace furrow
