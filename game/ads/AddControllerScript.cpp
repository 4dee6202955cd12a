#include "game/ads/AddControllerScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void AddControllerScript::describe(ComponentRegistry& registry) {
    registry.add<AddControllerScript>("AddControllerScript").operation("wait", &AddControllerScript::wait);
}

AddControllerScript* AddControllerScript::instance = nullptr;

namespace {

void neverSleep(Engine& engine) { engine.screen().sleepTimeout = Screen::kNeverSleep; }

// 0 (also absent) becomes 1 and 1 becomes 0; any other value stays.
bool toggle(PreferenceStore& store, const char* key) {
    const int v = store.getInt(key);
    if (v != 0 && v != 1) return false;
    store.setInt(key, 1 - v);
    return true;
}

}  // namespace

void AddControllerScript::awake() {
    instance = this;
    engine().log().write("Level Name" + engine().scenes().current());
}

void AddControllerScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AddControllerScript::Splash(Engine& engine) { neverSleep(engine); }

void AddControllerScript::MainMenuAdds(Engine& engine) { neverSleep(engine); }

void AddControllerScript::GameOverAds(Engine& engine) {
    PreferenceStore& store = engine.get<PreferenceStore>();
    store.setInt(keys::GameOverScene, store.getInt(keys::GameOverScene) + 1);
}

void AddControllerScript::LoadLevelAds(const std::string& LevelName) {
    if (instance) instance->wait(LevelName);
}

void AddControllerScript::wait(const std::string& Levelname) {
    startSequence("wait", kLoadDelaySeconds, [this, Levelname] {
        engine().scenes().load(Levelname);
        stopSequence("wait");
    });
}

void AddControllerScript::freeCashAds(Engine& engine) {
    PreferenceStore& store = engine.get<PreferenceStore>();
    if (toggle(store, keys::FreeCash)) store.setInt(keys::FreeCashAdds, 1);
}

void AddControllerScript::saveMeAds(Engine& engine) { toggle(engine.get<PreferenceStore>(), keys::SaveMe); }

}  // namespace furrow
