/*
 * Shows the sound level and the window's state as text, and changes them on button presses. Both
 * volume buttons go through changeLevel, which rounds, applies, stores and then displays the
 * level. The window's text is rebuilt from the window itself on every update, so it also follows
 * moves and resizes made outside this panel.
 */
#include "game/menus/DesktopSettings.h"

#include <cmath>

#include "engine/audio/SoundVolume.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/WindowControl.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"
#include "game/state/SettingKeys.h"

namespace furrow {

void DesktopSettings::describe(ComponentRegistry& registry) {
    registry.add<DesktopSettings>("DesktopSettings")
        .field("volumeText", &DesktopSettings::volumeText)
        .field("windowRows", &DesktopSettings::windowRows)
        .field("windowText", &DesktopSettings::windowText)
        .field("fullscreenText", &DesktopSettings::fullscreenText)
        .operation("VolumeDown", &DesktopSettings::VolumeDown)
        .operation("VolumeUp", &DesktopSettings::VolumeUp)
        .operation("FullScreenButton", &DesktopSettings::FullScreenButton);
}

std::string DesktopSettings::levelText(float level) {
    // Rounds before the cast, because truncating a product that falls just below a whole number
    // would show one percent too little.
    return std::to_string(static_cast<int>(std::lround(level * 100.0f))) + " %";
}

void DesktopSettings::start() {
    const GameServices& s = services(*this);
    setActive(windowRows, s.platform.isDevelopmentHost() && s.window.shown());
    if (volumeText) volumeText->text = levelText(s.volume.soundLevel());
    showWindow();
}

void DesktopSettings::update() { showWindow(); }

void DesktopSettings::showWindow() {
    const WindowControl& window = services(*this).window;
    const glm::ivec2 size = window.size();
    const std::string shape = std::to_string(size.x) + " \u00d7 " + std::to_string(size.y);
    const glm::ivec2 at = window.position();
    if (windowText)
        windowText->text = window.fullscreen() ? shape + ", full screen"
                                               : shape + " at " + std::to_string(at.x) + ", " + std::to_string(at.y);
    if (fullscreenText) fullscreenText->text = window.fullscreen() ? "On" : "Off";
}

// Adds the step and then snaps to the nearest multiple of it: from 0.83, a press down gives 0.73,
// which is 7.3 steps, rounded to 7 and so 0.7.
void DesktopSettings::changeLevel(float by) {
    GameServices& s = services(*this);
    // In whole steps, so that ten presses down always reach silence.
    const float level = std::round((s.volume.soundLevel() + by) / kLevelStep) * kLevelStep;
    s.volume.setSoundLevel(level);
    // Reads the level back instead of reusing the computed one, so that the store and the label
    // agree with what the volume service holds.
    s.store.setFloat(keys::settings::SoundLevel, s.volume.soundLevel());
    if (volumeText) volumeText->text = levelText(s.volume.soundLevel());
}

void DesktopSettings::VolumeDown() { changeLevel(-kLevelStep); }

void DesktopSettings::VolumeUp() { changeLevel(kLevelStep); }

void DesktopSettings::FullScreenButton() {
    WindowControl& window = services(*this).window;
    window.setFullscreen(!window.fullscreen());
    // Refreshes the labels at once instead of leaving them to the next update.
    showWindow();
}

}  // namespace furrow
