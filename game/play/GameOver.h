#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class UiText;

// The plain result screen: the panel of the level's outcome, the unlock of the next level, the
// payout of the earnings, the time and earnings labels, a rating prompt after a completed level,
// and the next, restart and menu buttons. Its last level is fixed at 21; next after it leads to
// the level selection.
// The rules it shares with the richer GameOverController are ResultRules.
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


private:
    // Starts the one way out of the screen; false once a leaving button has been pressed. The
    // delayed load serves the first request only, so a later next would write a "Level" that
    // the scene being loaded does not match.
    bool leave();
    // Asks the ad manager, if there is one, for sequence 0.
    void showSequence();

    bool leaving_ = false;
};

}  // namespace furrow
