#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;

// The main menu: play, the two lasting settings (sound and steering mode), the store links
// and the quit confirmation. The settings panel opens by itself on the very first visit.
class MainMenu : public Component {
public:
    static void describe(ComponentRegistry& registry);

    // The more-apps link: the store's web search for the developer's apps.
    static inline const std::string kDeveloperName = "Furrow+Games";
    static inline const std::string kMoreAppsLink = "https://play.google.com/store/search?q=" + kDeveloperName +
                                                    "&c=apps";

    GameObject* Steering = nullptr;
    GameObject* Tilt = nullptr;
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    // The picture setting's two buttons: shown while the 3D scene's resolution adapts to the
    // frame rate, and while it is always full.
    GameObject* pictureAuto = nullptr;
    GameObject* pictureSharp = nullptr;
    GameObject* settingUI = nullptr;
    GameObject* loading = nullptr;
    GameObject* quitpanel = nullptr;

    void start() override;
    // The scene asked for is missing: the menu stays usable.
    void onSceneLoadFailed(const std::string&) override;

    void Play();
    void MoreApps();
    void rateus();
    void Quit();
    void yes();
    // Closes the quit panel without quitting.
    void no();
    void SoundOn();
    void SoundOff();
    // Pressed while adapting: from now on always at full resolution; and back.
    void PictureAuto();
    void PictureSharp();
    void steering();
    void tilt();
    void SettingsButton();
    void closeBtn();
    // The menu's social-page and store-page handlers do nothing.
    void facebook() {}
    void playStore() {}

private:
    void showSteeringMode(bool tiltMode);
    void showSound(bool on);
    void showPicture(bool sharp);
};

}  // namespace furrow
