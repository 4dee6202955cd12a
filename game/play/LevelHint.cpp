#include "game/play/LevelHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/platform/GameServices.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/Route.h"
#include "game/tasks/TruckJoint.h"

namespace furrow {

void LevelHint::describe(ComponentRegistry& registry) {
    registry.add<LevelHint>("LevelHint")
        .field("label", &LevelHint::label)
        .field("steps", &LevelHint::steps)
        .field("touchSteps", &LevelHint::touchSteps)
        .field("fieldRoute", &LevelHint::fieldRoute);
}

void LevelHint::start() {
    GameObject* hudObject = services(*this).objects.find("HudCamera");
    hud_ = hudObject ? hudObject->getComponent<HudCameraScript>() : nullptr;
}

LevelHint::Step LevelHint::current() const {
    const DriveScript* drive = hud_ ? hud_->driveScript : nullptr;
    if (!drive) return Step::Hitch;
    if (TruckJoint::coupledTo(drive->gameObject())) return towing();
    if (drive->machineActive != 1 && !LevelRules::isHarvesterLevel(prefs(*this).getInt(keys::Level))) return Step::Hitch;
    if (drive->controlBtnPressed == 1) return Step::Work;
    if (drive->count > 0.0f) return Step::Restart;
    return Route::current(prefs(*this)) < fieldRoute ? Step::Drive : Step::Start;
}

// The loading point takes the route past its last target; the load starts full on a level that
// sells it, and empty on one that loads it.
LevelHint::Step LevelHint::towing() const {
    const Preferences& store = prefs(*this);
    const float count = hud_->driveScript->count;
    const bool started = LevelRules::startsFull(store.getInt(keys::Level)) ? count < 1.0f : count > 0.0f;
    return started || Route::current(store) > fieldRoute ? Step::Deliver : Step::Drive;
}

void LevelHint::update() {
    const bool touch = !services(*this).platform.isDevelopmentHost() && !touchSteps.empty();
    const std::vector<std::string>& texts = touch ? touchSteps : steps;
    const auto step = static_cast<size_t>(current());
    UiText* text = label ? label->getComponent<UiText>() : nullptr;
    if (text && step < texts.size() && text->text != texts[step]) text->text = texts[step];
}

}  // namespace furrow
