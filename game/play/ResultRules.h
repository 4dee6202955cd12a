#pragma once
#include <string>

namespace furrow {

class GameObject;
class Preferences;
class UiText;

// The rules both result screens (GameOver and GameOverController) follow once a level has
// ended: which level opens, what is paid, what the labels say, and what next and restart load.
struct ResultRules {
    // Only a first completion of the highest open level opens the next one.
    static void unlockNextLevel(Preferences& store);
    // The completion panel and the next button, up to the last level; above it neither shows.
    static void showCompletion(int level, int lastLevel, GameObject* levelComplete, GameObject* nextButton);
    // After the last level there is no next one: the next button, which then leads to the level
    // selection, says so on its label.
    static void labelNext(GameObject* nextButton, int level, int lastLevel);
    // Writes "Level" + 1 and loads that level, or after the last level loads the level
    // selection, through the delayed load.
    static void loadNext(Preferences& store, int lastLevel);
    // Adds "Earning" to "TotalEarning" and returns the new total.
    static int payOut(Preferences& store);
    static std::string timeText(int seconds) { return " " + std::to_string(seconds) + " Sec"; }
    static std::string earningText(int cash) { return " $ " + std::to_string(cash); }
    static void showTexts(const Preferences& store, UiText* timeTxt, UiText* earningTxt);
    // Loads the level "Level" names, through the delayed load.
    static void loadLevel(const Preferences& store);
};

}  // namespace furrow
