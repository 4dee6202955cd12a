#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class PreferenceStore;
class UiText;

// The plain result screen: the panel of the level's outcome, the unlock of the next level, the
// payout of the earnings, the time and earnings labels, a rating prompt after a completed level,
// and the next, restart and menu buttons. Its last level is fixed at 21; next after it leads to
// the level selection.
//
// The rules both result screens share (the richer GameOverController uses them too) are the
// static members below.
class GameOver : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* crash = nullptr;
    GameObject* timeUp = nullptr;
    GameObject* levelComplete = nullptr;
    GameObject* restartButton = nullptr;
    GameObject* mainMenuButton = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* loading = nullptr;
    UiText* earningTxt = nullptr;
    UiText* timeTxt = nullptr;
    GameObject* dialog = nullptr;
    GameObject* dialogYesButton = nullptr;
    GameObject* dialogNoButton = nullptr;
    int totalEarning = 0;

    // Each leaving button first sets the time scale back to 1: a level given up at the fuel
    // dialog hands over with the world stopped, and the delayed load waits in game time.
    // Only the first leaving press counts (see leave()).
    void MenuButton();
    void NextButton();
    void RestartButton();
    void RateusYesBtn();
    void RateusNoBtn();

    void start() override;
    // The scene asked for is missing: the buttons work again.
    void onSceneLoadFailed(const std::string&) override;

    // Only a first completion of the highest open level opens the next one.
    static void unlockNextLevel(PreferenceStore& store);
    // The completion panel and the next button, up to the last level; above it neither shows.
    static void showCompletion(int level, int lastLevel, GameObject* levelComplete, GameObject* nextButton);
    // Writes "Level" + 1 and loads that level, or after the last level loads the level
    // selection, through the delayed load.
    static void loadNext(PreferenceStore& store, int lastLevel);
    // Adds "Earning" to "TotalEarning" and returns the new total.
    static int payOut(PreferenceStore& store);
    static std::string timeText(int seconds) { return " " + std::to_string(seconds) + " Sec"; }
    static std::string earningText(int cash) { return " $ " + std::to_string(cash); }
    static void showTexts(const PreferenceStore& store, UiText* timeTxt, UiText* earningTxt);
    // Loads the level "Level" names, through the delayed load.
    static void loadLevel(const PreferenceStore& store);

private:
    // Starts the one way out of the screen; false once a leaving button has been pressed. The
    // delayed load serves the first request only, so a later next would write a "Level" that
    // the scene being loaded does not match.
    bool leave();

    bool leaving_ = false;
};

}  // namespace furrow
