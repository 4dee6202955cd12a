/*
 * Turns button presses into saved settings, panels and scene changes. start() reads the stored
 * steering mode, the current volume and the current render scale, and shows the matching button of
 * each pair. Each later settings press swaps its pair, and saves the choice to Preferences. Sound
 * and picture presses also change the running game at once. Play raises the loading panel, which
 * comes down again if the scene fails to load.
 */
#include "game/menus/MainMenu.h"

#include "engine/audio/SoundVolume.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/Screen.h"
#include "engine/store/Preferences.h"
#include "game/ads/AdManager.h"
#include "game/ads/AddControllerScript.h"
#include "game/ads/AdsIDScript.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void MainMenu::describe(ComponentRegistry& registry) {
    registry.add<MainMenu>("MainMenu")
        .field("Steering", &MainMenu::Steering)
        .field("Tilt", &MainMenu::Tilt)
        .field("soundOn", &MainMenu::soundOn)
        .field("soundOff", &MainMenu::soundOff)
        .field("pictureAuto", &MainMenu::pictureAuto)
        .field("pictureSharp", &MainMenu::pictureSharp)
        .field("settingUI", &MainMenu::settingUI)
        .field("loading", &MainMenu::loading)
        .field("quitpanel", &MainMenu::quitpanel)
        .operation("Play", &MainMenu::Play)
        .operation("MoreApps", &MainMenu::MoreApps)
        .operation("rateus", &MainMenu::rateus)
        .operation("Quit", &MainMenu::Quit)
        .operation("yes", &MainMenu::yes)
        .operation("no", &MainMenu::no)
        .operation("SoundOn", &MainMenu::SoundOn)
        .operation("SoundOff", &MainMenu::SoundOff)
        .operation("PictureAuto", &MainMenu::PictureAuto)
        .operation("PictureSharp", &MainMenu::PictureSharp)
        .operation("steering", &MainMenu::steering)
        .operation("tilt", &MainMenu::tilt)
        .operation("SettingsButton", &MainMenu::SettingsButton)
        .operation("closeBtn", &MainMenu::closeBtn)
        .operation("facebook", &MainMenu::facebook)
        .operation("playStore", &MainMenu::playStore);
}

void MainMenu::start() {
    AddControllerScript::MainMenuAdds(services(*this));
    Preferences& store = prefs(*this);
    // The key doubles as a "seen" mark: it is set to 1 as soon as the panel opens, so later visits
    // skip this even if the player changed nothing.
    if (store.getInt(keys::Setting) == 0) {
        setActive(settingUI, true);
        store.setInt(keys::Setting, 1);
    }
    services(*this).screen.sleepTimeout = Screen::kNeverSleep;
    const int mode = store.getInt(keys::Tilt);
    // A stored value other than 0 or 1 leaves both buttons as the scene set them.
    if (mode == 0 || mode == 1) showSteeringMode(mode == 1);
    // The volume, not "volume": every launch starts with sound on.
    const float volume = services(*this).volume.globalVolume();
    // Exact float comparison works for the handlers below, which set exactly 0 or 1. A volume in
    // between, such as 0.5, leaves the two buttons untouched.
    if (volume == 0.0f || volume == 1.0f) showSound(volume == 1.0f);
    // An engaged renderScale means a fixed scale, an empty one means adaptive, so its presence
    // alone picks the button.
    showPicture(services(*this).screen.renderScale.has_value());
}

void MainMenu::showPicture(bool sharp) {
    setActive(pictureAuto, !sharp);
    setActive(pictureSharp, sharp);
}

// The visible button names the current state and pressing it leaves that state, hence
// showPicture(true) here. The live scale and the stored 1 have to change together, or the choice
// would not match what is saved.
void MainMenu::PictureAuto() {
    showPicture(true);
    services(*this).screen.renderScale = 1.0f;
    prefs(*this).setInt(keys::RenderScale, 1);
}

void MainMenu::PictureSharp() {
    showPicture(false);
    services(*this).screen.renderScale.reset();
    prefs(*this).setInt(keys::RenderScale, 0);
}

void MainMenu::showSteeringMode(bool tiltMode) {
    setActive(Steering, !tiltMode);
    setActive(Tilt, tiltMode);
}

void MainMenu::showSound(bool on) {
    setActive(soundOn, on);
    setActive(soundOff, !on);
}

void MainMenu::onSceneLoadFailed(const std::string&) { setActive(loading, false); }

// The panel goes up before the request, so onSceneLoadFailed has something to take down. The scene
// name goes to the ad code rather than to the scene loader.
void MainMenu::Play() {
    setActive(loading, true);
    AddControllerScript::LoadLevelAds(scenes::VehicleSelection);
}

void MainMenu::MoreApps() { services(*this).links.open(kMoreAppsLink); }

void MainMenu::rateus() { services(*this).links.open("market://details?id=" + AdsIDScript::CurrentGamebundleId); }

void MainMenu::Quit() {
    setActive(quitpanel, true);
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

void MainMenu::yes() { services(*this).quit(); }

void MainMenu::no() { setActive(quitpanel, false); }

// Pressed while sound is on, so it mutes. The key runs opposite to the volume: 1 stands for
// silence and 0 for sound, and VehicleSelection::start reads it the same way.
void MainMenu::SoundOn() {
    showSound(false);
    services(*this).volume.setGlobalVolume(0.0f);
    prefs(*this).setInt(keys::Volume, 1);
}

void MainMenu::SoundOff() {
    showSound(true);
    services(*this).volume.setGlobalVolume(1.0f);
    prefs(*this).setInt(keys::Volume, 0);
}

void MainMenu::steering() {
    showSteeringMode(false);
    prefs(*this).setInt(keys::Tilt, 0);
}

void MainMenu::tilt() {
    showSteeringMode(true);
    prefs(*this).setInt(keys::Tilt, 1);
}

void MainMenu::SettingsButton() { setActive(settingUI, true); }

void MainMenu::closeBtn() { setActive(settingUI, false); }

}  // namespace furrow
