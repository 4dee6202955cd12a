#include "game/menus/splash.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scenes.h"
#include "game/ads/AddControllerScript.h"
#include "game/platform/GameServices.h"
#include "game/state/SceneNames.h"

namespace furrow {

void splash::describe(ComponentRegistry& registry) { registry.add<splash>("splash"); }

void splash::start() {
    AddControllerScript::Splash(services(*this));
    startSequence("LoadMainMenu", kShowSeconds, [this] { services(*this).scenes.load(scenes::MainMenu); });
}

}  // namespace furrow
