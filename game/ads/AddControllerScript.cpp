/*
 * Keeps the screen awake, counts game-overs, flips two stored flags and loads scenes after a
 * delay. The static hooks work on the services passed in, except the delayed load, which needs a
 * live component to run its timer and so goes through `instance`.
 */
#include "game/ads/AddControllerScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRequests.h"
#include "engine/core/Screen.h"
#include "engine/store/Preferences.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void AddControllerScript::describe(ComponentRegistry& registry) {
    registry.add<AddControllerScript>("AddControllerScript").operation("wait", &AddControllerScript::wait);
}

AddControllerScript* AddControllerScript::instance = nullptr;

namespace {

void neverSleep(GameServices& services) { services.screen.sleepTimeout = Screen::kNeverSleep; }

// 0 (also absent) becomes 1 and 1 becomes 0; any other value stays.
bool toggle(Preferences& store, const char* key) {
    const int v = store.getInt(key);
    if (v != 0 && v != 1) return false;
    store.setInt(key, 1 - v);
    return true;
}

}  // namespace

void AddControllerScript::awake() {
    instance = this;
    services(*this).log.write("Level Name" + services(*this).scenes.current());
}

void AddControllerScript::onDestroy() {
    // A newer placement may already have taken over in awake; the older one must not clear it.
    if (instance == this) instance = nullptr;
}

void AddControllerScript::Splash(GameServices& services) { neverSleep(services); }

void AddControllerScript::MainMenuAdds(GameServices& services) { neverSleep(services); }

void AddControllerScript::GameOverAds(GameServices& services) {
    Preferences& store = services.store;
    store.setInt(keys::GameOverScene, store.getInt(keys::GameOverScene) + 1);
}

void AddControllerScript::LoadLevelAds(const std::string& LevelName) {
    // Without a live placement the request is dropped.
    if (instance) instance->wait(LevelName);
}

void AddControllerScript::wait(const std::string& Levelname) {
    // The name is captured by value, since the routine runs after the caller's string may be gone.
    startSequence("wait", kLoadDelaySeconds, [this, Levelname] {
        services(*this).scenes.load(Levelname);
        stopSequence("wait");
    });
}

void AddControllerScript::freeCashAds(GameServices& services) {
    Preferences& store = services.store;
    // FreeCashAdds is set on a flip in either direction, but not when the stored value is neither
    // 0 nor 1.
    if (toggle(store, keys::FreeCash)) store.setInt(keys::FreeCashAdds, 1);
}

void AddControllerScript::saveMeAds(GameServices& services) { toggle(services.store, keys::SaveMe); }

}  // namespace furrow
