#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

struct GameServices;

// The per-screen placement hooks, and the delayed scene load the menus and the result screen
// use. Every scene that asks for a delayed load carries one; the one created last serves.
class AddControllerScript : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kLoadDelaySeconds = 1.0f;

    // The placement created most recently (null when its scene has gone).
    static AddControllerScript* instance;

    static void Splash(GameServices& services);
    static void MainMenuAdds(GameServices& services);
    static void VehicleSelectionAds() {}
    static void LevelSelectionAds() {}
    static void hudScriptAdd() {}
    static void ShowChartBoost() {}
    static void GameOverAds(GameServices& services);
    // Loads the scene after 1 s of game time; of several asked for in one delay the first wins.
    static void LoadLevelAds(const std::string& LevelName);
    static void freeCashAds(GameServices& services);
    static void saveMeAds(GameServices& services);

    // The timed routine behind LoadLevelAds.
    void wait(const std::string& Levelname);

    void awake() override;
    void onDestroy() override;
};

}  // namespace furrow
