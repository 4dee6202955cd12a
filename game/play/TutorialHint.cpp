/*
 * Picks the tutorial text for the present state of play. start() finds the camera script,
 * current() derives a step from its drive script and the route counter, and update() uses that
 * step as an index into the texts.
 */
#include "game/play/TutorialHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"

namespace furrow {

void TutorialHint::describe(ComponentRegistry& registry) {
    registry.add<TutorialHint>("TutorialHint")
        .field("label", &TutorialHint::label)
        .field("steps", &TutorialHint::steps)
        .field("touchSteps", &TutorialHint::touchSteps)
        .field("fieldRoute", &TutorialHint::fieldRoute);
}

void TutorialHint::start() {
    GameObject* hudObject = services(*this).world.find("HudCamera");
    hud_ = hudObject ? hudObject->getComponent<HudCameraScript>() : nullptr;
}

TutorialHint::Step TutorialHint::current() const {
    const DriveScript* drive = hud_ ? hud_->driveScript : nullptr;
    if (!drive || drive->machineActive != 1) return Step::Hitch;
    // Tested before count, which is above 0 during work too; the other order would show Restart
    // while the machine runs.
    if (drive->controlBtnPressed == 1) return Step::Work;
    if (drive->count > 0.0f) return Step::Restart;
    return Route::current(prefs(*this)) < fieldRoute ? Step::Drive : Step::Start;
}

void TutorialHint::update() {
    // There is no fallback between the lists: with touchSteps empty, the size test below leaves
    // the label unchanged.
    const std::vector<std::string>& texts = services(*this).platform.isDevelopmentHost() ? steps : touchSteps;
    const auto step = static_cast<size_t>(current());
    UiText* text = label ? label->getComponent<UiText>() : nullptr;
    if (text && step < texts.size() && text->text != texts[step]) text->text = texts[step];
}

}  // namespace furrow
