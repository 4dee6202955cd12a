/*
 * Turns the outcome left in the preferences into a result screen. At the start it picks the panel,
 * unlocks the next level after a completed one, and then pays out and fills the labels whatever
 * the outcome was. The menu, next and restart buttons all pass through leave(), which admits one
 * press until a failed load resets it. The rating buttons stay on the screen.
 */
#include "game/play/GameOver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdManager.h"
#include "game/ads/AddControllerScript.h"
#include "game/ads/AdsIDScript.h"
#include "game/platform/GameServices.h"
#include "game/play/ResultRules.h"
#include "game/state/LevelRules.h"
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
        .runtime("totalEarning", &GameOver::totalEarning)
        .operation("MenuButton", &GameOver::MenuButton)
        .operation("NextButton", &GameOver::NextButton)
        .operation("RestartButton", &GameOver::RestartButton)
        .operation("RateusYesBtn", &GameOver::RateusYesBtn)
        .operation("RateusNoBtn", &GameOver::RateusNoBtn);
}

void GameOver::start() {
    AddControllerScript::GameOverAds(services(*this));
    Preferences& store = prefs(*this);
    // An outcome that matches none of the three shows no panel, yet the payout and the labels
    // below still run.
    const std::string outcome = store.getString(keys::GameOver);
    if (outcome == outcomes::TimeUp) setActive(timeUp, true);
    if (outcome == outcomes::Crash) setActive(crash, true);
    if (outcome == outcomes::LevelComplete) {
        ResultRules::unlockNextLevel(store);
        // The key stays 0 until Yes is pressed, so after a No the prompt returns with the next
        // completed level.
        if (store.getInt(keys::RateUs) == 0) setActive(dialog, true);
        ResultRules::showCompletion(store.getInt(keys::Level), LevelRules::kLastLevel, levelComplete, nextButton);
    }
    totalEarning = ResultRules::payOut(store);
    ResultRules::showTexts(store, timeTxt, earningTxt);
    showSequence();
}

void GameOver::showSequence() {
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

void GameOver::onSceneLoadFailed(const std::string&) {
    setActive(loading, false);
    // leave() refuses every press while this is set, so a failed load must clear it or the player
    // is stuck here.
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
    showSequence();
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowBanner();
}

void GameOver::NextButton() {
    if (!leave()) return;
    setActive(loading, true);
    // start() gives showCompletion() the same last level. Change both together, or the next button
    // could show one thing and do another.
    ResultRules::loadNext(prefs(*this), LevelRules::kLastLevel);
    showSequence();
}

void GameOver::RestartButton() {
    if (!leave()) return;
    ResultRules::loadLevel(prefs(*this));
    showSequence();
}

void GameOver::RateusYesBtn() {
    // Stored before the link is opened, so the prompt is over even when the link leads nowhere.
    prefs(*this).setInt(keys::RateUs, 1);
    services(*this).links.open("market://details?id=" + AdsIDScript::CurrentGamebundleId);
    setActive(dialog, false);
}

void GameOver::RateusNoBtn() { setActive(dialog, false); }

}  // namespace furrow
