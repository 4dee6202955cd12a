#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class UiText;

// The settings panel's own rows beside the sound and steering of the main menu: the player's
// sound level, and on a desktop with a window its size and place and full screen. The level is
// kept in the store and applied from the next start on; the window keeps itself (the program
// writes its size, place and full screen as they change).
class DesktopSettings : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kLevelStep = 0.1f;

    UiText* volumeText = nullptr;
    // The window's rows, shown only where there is a window on a desktop.
    GameObject* windowRows = nullptr;
    UiText* windowText = nullptr;
    UiText* fullscreenText = nullptr;

    void VolumeDown();
    void VolumeUp();
    void FullScreenButton();

    void start() override;
    void update() override;

    // "80 %".
    static std::string levelText(float level);

private:
    void changeLevel(float by);
    // "1280 × 720 at 40, 30", or "1920 × 1080, full screen".
    void showWindow();
};

}  // namespace furrow
