/*
 * Presents the stored outcome with a panel and a sound, then pays out and fills the labels through
 * ResultRules. A completed level also gets the unlock and, until a link has been followed, the
 * rating dialog. The three leaving buttons share the gate in leave(), which a failed load opens
 * again. The rating and social buttons share followLink(), so either of them ends the prompts.
 */
#include "game/play/GameOverController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/SceneRequests.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdManager.h"
#include "game/ads/AddControllerScript.h"
#include "game/ads/AdsIDScript.h"
#include "game/platform/GameServices.h"
#include "game/play/ResultRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void GameOverController::describe(ComponentRegistry& registry) {
    registry.add<GameOverController>("GameOverController")
        .field("crash", &GameOverController::crash)
        .field("timeUp", &GameOverController::timeUp)
        .field("levelComplete", &GameOverController::levelComplete)
        .field("nextButton", &GameOverController::nextButton)
        .field("loading", &GameOverController::loading)
        .field("earningTxt", &GameOverController::earningTxt)
        .field("timeTxt", &GameOverController::timeTxt)
        .field("levelSkippedDialog", &GameOverController::levelSkippedDialog)
        .field("skippedLevelText", &GameOverController::skippedLevelText)
        .field("NextButtonSkip", &GameOverController::NextButtonSkip)
        .field("levelCompleteClip", &GameOverController::levelCompleteClip)
        .field("gameOverClip", &GameOverController::gameOverClip)
        .field("RateUsDialog", &GameOverController::RateUsDialog)
        .runtime("mAudioSource1", &GameOverController::mAudioSource1)
        .runtime("mAudioSource2", &GameOverController::mAudioSource2)
        .runtime("totalEarning", &GameOverController::totalEarning)
        .operation("MainMenu", &GameOverController::MainMenu)
        .operation("NextButton", &GameOverController::NextButton)
        .operation("Restart", &GameOverController::Restart)
        .operation("RatusButtonClick", &GameOverController::RatusButtonClick)
        .operation("FacebookButton", &GameOverController::FacebookButton)
        .operation("NoButton", &GameOverController::NoButton);
}

namespace {

// Clip names looked up on the dialog's Animation component; they have to match the names the clips
// carry there.
constexpr const char* kDialogDown = "Dialog Down";
constexpr const char* kDialogUp = "Dialog Up";

}  // namespace

void GameOverController::start() {
    AddControllerScript::GameOverAds(services(*this));
    Preferences& store = prefs(*this);
    // The string is read once and compared with each known outcome. An unknown one gives no panel
    // and no sound, but the payout still follows.
    const std::string outcome = store.getString(keys::GameOver);
    if (outcome == outcomes::TimeUp) {
        setActive(timeUp, true);
        mAudioSource1 = playOnce(gameOverClip);
    }
    if (outcome == outcomes::Crash) {
        setActive(crash, true);
        mAudioSource1 = playOnce(gameOverClip);
    }
    // A skipped level has its own panel and next button, and this branch neither unlocks a level
    // nor raises the rating dialog.
    if (outcome == outcomes::LevelSkipped) {
        showSkippedLevel(store.getInt(keys::Level));
        mAudioSource1 = playOnce(levelCompleteClip);
    }
    if (outcome == outcomes::LevelComplete) {
        ResultRules::unlockNextLevel(store);
        mAudioSource2 = playOnce(levelCompleteClip);
        // NoButton() does not write this key, so a dismissed dialog comes back after the next
        // completed level.
        if (store.getInt(keys::RateUs) == 0) playDialog(kDialogDown);
        // The same `totalLevel` goes to showSkippedLevel() and NextButton(); all three uses must
        // agree on which level is the last.
        ResultRules::showCompletion(store.getInt(keys::Level), AdsIDScript::totalLevel, levelComplete, nextButton);
    }
    // Reached by every outcome, after the unlock. A level given up at the fuel dialog has stored
    // earnings of 0 beforehand, so it needs no case of its own.
    totalEarning = ResultRules::payOut(store);
    ResultRules::showTexts(store, timeTxt, earningTxt);
}

void GameOverController::showSkippedLevel(int level) {
    if (skippedLevelText) skippedLevelText->text = "You Have Skip Level No " + std::to_string(level);
    setActive(levelSkippedDialog, true);
    setActive(NextButtonSkip, true);
    ResultRules::labelNext(NextButtonSkip, level, AdsIDScript::totalLevel);
}

AudioSource* GameOverController::playOnce(const AudioClip& clip) {
    // A fresh source for each call leaves other sources on this object undisturbed. The pointer
    // returned does not own it.
    AudioSource& source = gameObject().addComponent<AudioSource>();
    source.clip = clip;
    source.play();
    return &source;
}

void GameOverController::playDialog(const char* clip) {
    // With no dialog, or no Animation on it, nothing plays, so callers need no check of their own.
    if (Animation* animation = RateUsDialog ? RateUsDialog->getComponent<Animation>() : nullptr) animation->play(clip);
}

void GameOverController::onSceneLoadFailed(const std::string&) {
    // Takes back the panel and the flag that leave() set; the time scale stays at 1.
    setActive(loading, false);
    leaving_ = false;
}

bool GameOverController::leave() {
    // Checked before anything is changed, so a second press has no effect at all: each caller
    // returns at once on false.
    if (leaving_) return false;
    leaving_ = true;
    services(*this).time.timeScale = 1.0f;
    // Shown here for all three ways out, so the buttons themselves do not deal with the panel.
    setActive(loading, true);
    return true;
}

void GameOverController::Restart() {
    if (!leave()) return;
    ResultRules::loadLevel(prefs(*this));
}

void GameOverController::MainMenu() {
    if (!leave()) return;
    services(*this).scenes.load(scenes::MainMenu);
    // The level hid the banner: the menus show it again, as on the other ways back to them.
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowBanner();
}

void GameOverController::NextButton() {
    if (!leave()) return;
    ResultRules::loadNext(prefs(*this), AdsIDScript::totalLevel);
}

void GameOverController::RatusButtonClick() { followLink(AdsIDScript::RateUSLink); }

// This goes through followLink() too, so visiting the social page also sets the rating key and
// stops later prompts.
void GameOverController::FacebookButton() { followLink(AdsIDScript::faceBookLink); }

void GameOverController::NoButton() { playDialog(kDialogUp); }

void GameOverController::followLink(const std::string& link) {
    // The dialog is sent away first, so it is already leaving the view when the player comes back
    // from the link.
    playDialog(kDialogUp);
    // Written before the link opens: a link the system cannot open still ends the prompts.
    prefs(*this).setInt(keys::RateUs, 1);
    services(*this).links.open(link);
}

}  // namespace furrow
