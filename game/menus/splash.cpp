#include "game/menus/splash.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/ads/AddControllerScript.h"
#include "game/state/SceneNames.h"

namespace furrow {

void splash::describe(ComponentRegistry& registry) { registry.add<splash>("splash"); }

void splash::start() {
    AddControllerScript::Splash(engine());
    startSequence("LoadMainMenu", kShowSeconds, [this] { engine().scenes().load(scenes::MainMenu); });
}

}  // namespace furrow
