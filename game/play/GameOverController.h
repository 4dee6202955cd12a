#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace furrow {

class AudioSource;
class GameObject;
class UiText;

// The result screen the game's "Game Over" scene carries: the plain screen's outcome panels,
// unlock, payout and labels, plus a sound for the outcome, a panel for a skipped level, and a
// rating dialog, brought into view by its "Dialog Down" clip and taken away by "Dialog Up",
// with a rating and a social-page link. Its last level is AdsIDScript::totalLevel, after which next leads to
// the level selection; next and restart load through
// the placement's delayed load, so the scene carries an AddControllerScript. Its Menu brings the
// banner back, which the level hid.
class GameOverController : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* crash = nullptr;
    GameObject* timeUp = nullptr;
    GameObject* levelComplete = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* loading = nullptr;
    UiText* earningTxt = nullptr;
    UiText* timeTxt = nullptr;
    GameObject* levelSkippedDialog = nullptr;
    UiText* skippedLevelText = nullptr;
    GameObject* NextButtonSkip = nullptr;
    AudioClip levelCompleteClip;
    AudioClip gameOverClip;
    // Added to this object when the scene starts: 1 for a lost, timed-out or skipped level,
    // 2 for a completed one.
    AudioSource* mAudioSource1 = nullptr;
    AudioSource* mAudioSource2 = nullptr;
    GameObject* RateUsDialog = nullptr;
    int totalEarning = 0;

    // Each leaving button first sets the time scale back to 1 and shows the loading panel;
    // only the first leaving press counts (see GameOver).
    void MainMenu();
    void NextButton();
    void Restart();
    void RatusButtonClick();
    void FacebookButton();
    void NoButton();

    void start() override;
    // The scene asked for is missing: the buttons work again.
    void onSceneLoadFailed(const std::string&) override;

private:
    bool leave();
    void showSkippedLevel(int level);
    // Adds an audio source to this object and plays the clip once through it.
    AudioSource* playOnce(const AudioClip& clip);
    void playDialog(const char* clip);
    void followLink(const std::string& link);

    bool leaving_ = false;
};

}  // namespace furrow
