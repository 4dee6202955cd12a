/*
 * Reports the splash to the ad controller, starts the timed change to the main menu, then asks for
 * a banner and an ad sequence.
 */
#include "game/menus/splash.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneRequests.h"
#include "game/ads/AdManager.h"
#include "game/ads/AddControllerScript.h"
#include "game/platform/GameServices.h"
#include "game/state/SceneNames.h"

namespace furrow {

void splash::describe(ComponentRegistry& registry) { registry.add<splash>("splash"); }

void splash::start() {
    AddControllerScript::Splash(services(*this));
    // The load sits in the callback, so the ad requests below are made while the splash is still
    // up.
    startSequence("LoadMainMenu", kShowSeconds, [this] { services(*this).scenes.load(scenes::MainMenu); });
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowBanner();
    if (AdManager* ads = AdManager::Instance(services(*this))) ads->ShowSequence(0);
}

}  // namespace furrow
