#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "app/Controls.h"
#include "engine/ads/AdScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/DriveScript.h"
#include "game/platform/GameServices.h"
#include "game/play/HudCameraScript.h"
#include "game/tasks/FieldLane.h"
#include "game/tasks/FlatDirection.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/MakeAJoint.h"
#include "game/tasks/TruckJoint.h"

namespace furrow {

namespace {

constexpr const char* kHud = "HudCamera";
constexpr float kLaneTolerance = 1e-3f;
// A plant this far aside costs as much as one this many times as far ahead.
constexpr float kLateralWeight = 4.0f;
// Plants closer ahead than this are already under the vehicle or its implement.
constexpr float kPlantAheadMetres = 1.5f;
// A plant this far or farther aside stands in another lane.
constexpr float kOtherLaneMetres = 4.0f;

// The route has come to its last target: the field, where the work is.
bool atLastTarget(const FollowTarget* pointer) {
    return pointer && !pointer->Targets.empty() && pointer->target == pointer->Targets.back();
}

// An implement's hitch trigger, or the eye of a trolley that couples to the towing point.
bool isHitch(const Transform& target) {
    const Transform* owner = target.parent();
    return target.gameObject().getComponent<MakeAJoint>() || (owner && owner->gameObject().getComponent<TruckJoint>());
}

}  // namespace

Autopilot::Autopilot(Engine& engine, Input& input, const AutopilotHandicaps& handicaps)
    : engine_(engine), hands_(input, handicaps.keysOnly), driver_(handicaps) {}

void Autopilot::setEnabled(bool on) {
    enabled_ = on;
    if (!on) hands_.release(engine_.world());
}

bool Autopilot::keyboardDrives() const { return services(*hud_).platform.id() == Platform::kDesktopHostId; }

void Autopilot::hold(const AutopilotDriver::Controls& controls) {
    hands_.hold(engine_.world(), *hud_->driveScript, keyboardDrives(), controls.throttle, controls.steer);
}

void Autopilot::noteScene() {
    if (engine_.scenes().loadCount() == sceneSeen_) return;
    sceneSeen_ = engine_.scenes().loadCount();
    hands_.leaveScene(engine_.world());
    driver_.forget(engine_.time().unscaledTime, engine_.scenes().current());
    sceneStart_ = engine_.time().unscaledTime;
    GameObject* hudObject = engine_.world().find(kHud);
    hud_ = hudObject ? hudObject->getComponent<HudCameraScript>() : nullptr;
    plants_.find(engine_.world());
    pointerVehicle_ = nullptr;
}

const FollowTarget* Autopilot::pointerOf(const GameObject& vehicle) {
    if (pointerVehicle_ != &vehicle || !pointer_) {
        pointerVehicle_ = &vehicle;
        pointer_ = vehicle.getComponentInChildren<FollowTarget>(true);
    }
    return pointer_;
}

const GameObject* Autopilot::nextPlant(const Transform& body) {
    const glm::vec3 ahead = glm::normalize(flat(body.forward()));
    const GameObject* best = plants_.least(body.position(), [&](const glm::vec3& to) {
        const float along = glm::dot(to, ahead);
        return along > kPlantAheadMetres ? along + kLateralWeight * std::fabs(glm::cross(ahead, to).y)
                                         : std::numeric_limits<float>::infinity();
    });
    if (best) return best;
    // Held to a person's limits it does not turn round on the spot for wheat it left behind on
    // its lane: it takes the next lane, and comes back for what is left once the lanes are done.
    if (driver_.careful())
        best = plants_.least(body.position(), [&](const glm::vec3& to) {
            return std::fabs(glm::cross(ahead, to).y) > kOtherLaneMetres ? glm::length(to)
                                                                         : std::numeric_limits<float>::infinity();
        });
    return best ? best : plants_.least(body.position(), [](const glm::vec3& to) { return glm::length(to); });
}

bool Autopilot::dealWithAd() {
    if (!engine_.get<AdScreen>().showing()) {
        adSince_.reset();
        return false;
    }
    const double now = engine_.time().unscaledTime;
    if (!adSince_) adSince_ = now;
    if (now - *adSince_ >= kAdSeconds) pressControl(engine_.world(), "CloseAd");
    pressControl(engine_.world(), "SkipAd");
    return true;
}

AutopilotView Autopilot::look(const HudCameraScript& hud) {
    AutopilotView view;
    const Transform& body = hud.Vehicle->transform();
    view.time = engine_.time().unscaledTime;
    view.position = body.position();
    view.forward = body.forward();
    view.steer = hud.driveScript->steer;
    view.maxSteer = hud.driveScript->maxSteer;
    if (const RigidBody* rigid = hud.Vehicle->getComponent<RigidBody>()) {
        view.velocity = rigid->velocity();
        view.yawRate = glm::degrees(rigid->angularVelocity().y);
        view.held = rigid->isKinematic;
    }
    // The machine button is there as soon as an implement is hitched; the work starts at the field.
    const FollowTarget* pointer = pointerOf(*hud.Vehicle);
    view.machineWanted = hud.machineControl && hud.machineControl->activeInHierarchy() && atLastTarget(pointer);
    if (hud.driveScript->controlBtnPressed == 1) {
        view.task = AutopilotView::Task::Work;
        const GameObject* plant = nextPlant(body);
        view.aim = plant ? FieldLane::aim(body.position(), plant->transform()) : view.position + view.forward;
        if (plant) noteLane(view, plant->transform().position());
        return view;
    }
    // The route pointer's target is the route's current step.
    const Transform* target = pointer ? pointer->target : nullptr;
    view.task = target && isHitch(*target) ? AutopilotView::Task::Reverse : AutopilotView::Task::Drive;
    view.aim = target ? target->position() : view.position + view.forward;
    view.near = view.task == AutopilotView::Task::Drive ? driver_.nearMetres() : 0.0f;
    return view;
}

// The lane the aim lies on: through the plant, the way the aim is ahead of the vehicle's place
// on it. None where the aim is the plant itself.
void Autopilot::noteLane(AutopilotView& view, const glm::vec3& plant) {
    const glm::vec3 along = flat(view.aim - plant);
    if (glm::length(along) < kLaneTolerance) return;
    const glm::vec3 axis = glm::normalize(along);
    const glm::vec3 onLane = plant + axis * glm::dot(view.position - plant, axis);
    const glm::vec3 ahead = flat(view.aim - onLane);
    if (glm::length(ahead) < kLaneTolerance) return;
    view.laneDirection = glm::normalize(ahead);
    view.lanePoint = plant;
}

void Autopilot::drive() {
    if (!enabled_ || dealWithAd()) return;
    noteScene();
    const HudCameraScript* hud = hud_;
    if (!hud || !hud->Vehicle || !hud->driveScript) return;
    if (hud->fuelDialogue && hud->fuelDialogue->activeInHierarchy()) {
        pressControl(engine_.world(), "FuelNoButton");
        return;
    }
    if (engine_.time().unscaledTime - sceneStart_ < kSettleSeconds) return hold({});
    const double now = engine_.time().unscaledTime;
    driver_.see(look(*hud));
    const AutopilotView* view = driver_.due(now);
    if (!view) return hold(driver_.held());
    if (view->machineWanted && pressControl(engine_.world(), "MachineActivation") == Press::Fired && driver_.quick()) {
        // Quick as it is, it sees the work start at once.
        driver_.see(look(*hud));
        view = driver_.due(now);
    }
    hold(driver_.decide(*view, now));
}

}  // namespace furrow
