#include "game/menus/splash.h"

#include "engine/core/Engine.h"
#include "game/ads/AddControllerScript.h"
#include "game/state/SceneNames.h"

namespace furrow {

void splash::start() {
    AddControllerScript::Splash(engine());
    startSequence("LoadMainMenu", kShowSeconds, [this] { engine().scenes().load(scenes::MainMenu); });
}

}  // namespace furrow
