#include "game/play/LevelHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/store/Preferences.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/platform/GameServices.h"
#include "game/play/HudCameraScript.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/Route.h"
#include "game/tasks/BayApproach.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/PassGuide.h"
#include "game/tasks/TruckJoint.h"

namespace furrow {

void LevelHint::describe(ComponentRegistry& registry) {
    registry.add<LevelHint>("LevelHint")
        .field("label", &LevelHint::label)
        .field("steps", &LevelHint::steps)
        .field("touchSteps", &LevelHint::touchSteps)
        .field("viewHint", &LevelHint::viewHint)
        .field("touchViewHint", &LevelHint::touchViewHint)
        .field("touchSteerHint", &LevelHint::touchSteerHint)
        .field("tiltSteerHint", &LevelHint::tiltSteerHint)
        .field("fieldRoute", &LevelHint::fieldRoute);
}

void LevelHint::start() {
    GameObject* hudObject = services(*this).objects.find("HudCamera");
    hud_ = hudObject ? hudObject->getComponent<HudCameraScript>() : nullptr;
    GameObject* guideObject = services(*this).objects.find("PassGuide");
    guide_ = guideObject ? guideObject->getComponent<PassGuide>() : nullptr;
}

LevelHint::Step LevelHint::current() const {
    const DriveScript* drive = hud_ ? hud_->driveScript : nullptr;
    if (!drive) return Step::Hitch;
    if (TruckJoint::coupledTo(drive->gameObject())) return towing();
    if (drive->machineActive != 1 && !LevelRules::isHarvesterLevel(prefs(*this).getInt(keys::Level)))
        return Step::Hitch;
    if (drive->controlBtnPressed == 1) return guide_ && guide_->turnFrom() >= 0 ? Step::Turn : Step::Work;
    if (drive->count > 0.0f) return Step::Restart;
    return Route::current(prefs(*this)) < fieldRoute ? Step::Drive : Step::Start;
}

// The loading point takes the route past its last target; the load starts full on a level that
// sells it, and empty on one that loads it.
LevelHint::Step LevelHint::towing() const {
    const Preferences& store = prefs(*this);
    const float count = hud_->driveScript->count;
    const bool started = LevelRules::startsFull(store.getInt(keys::Level)) ? count < 1.0f : count > 0.0f;
    if (started || Route::current(store) > fieldRoute) return Step::Deliver;
    const Transform* stop = Route::current(store) == fieldRoute ? routeEnd() : nullptr;
    const Transform& vehicle = hud_->driveScript->transform();
    return stop && BayApproach::rolledPast(vehicle.position(), vehicle.forward(), *stop) ? Step::BackUp : Step::Drive;
}

const Transform* LevelHint::routeEnd() const {
    const FollowTarget* pointer = hud_->driveScript->gameObject().getComponentInChildren<FollowTarget>(true);
    if (!pointer || fieldRoute < 0 || fieldRoute >= static_cast<int>(pointer->Targets.size())) return nullptr;
    return pointer->Targets[static_cast<size_t>(fieldRoute)];
}

std::string LevelHint::times(int presses) {
    if (presses == 1) return "once";
    if (presses == 2) return "twice";
    return std::to_string(presses) + " times";
}

std::string LevelHint::withView(std::string text, const std::string& view) const {
    const std::string mark = "{view}";
    const size_t at = text.find(mark);
    if (at == std::string::npos) return text;
    const int presses = hud_ ? hud_->pressesTo(HudCameraScript::kViewFromAbove) : 0;
    std::string words = view;
    if (const size_t t = words.find("{times}"); t != std::string::npos) words.replace(t, 7, times(presses));
    text.replace(at, mark.size(), presses > 0 ? words : "");
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string LevelHint::words(Step step) const {
    const bool touch = !services(*this).platform.isDevelopmentHost() && !touchSteps.empty();
    const std::vector<std::string>& texts = touch ? touchSteps : steps;
    const auto index = static_cast<size_t>(step);
    if (index >= texts.size()) return {};
    std::string text = withView(texts[index], touch ? touchViewHint : viewHint);
    return touch ? withSteering(std::move(text)) : text;
}

std::string LevelHint::withSteering(std::string text) const {
    const std::string mark = "{steer}";
    if (const size_t at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(), prefs(*this).getInt(keys::Tilt) == 1 ? tiltSteerHint : touchSteerHint);
    }
    return text;
}

void LevelHint::update() {
    UiText* text = label ? label->getComponent<UiText>() : nullptr;
    if (!text) return;
    std::string now = words(current());
    if (!now.empty() && text->text != now) text->text = std::move(now);
}

}  // namespace furrow
