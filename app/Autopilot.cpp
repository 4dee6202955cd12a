#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Controls.h"
#include "engine/ads/AdScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/DriveScript.h"
#include "game/platform/GameServices.h"
#include "game/play/HudCameraScript.h"
#include "game/tasks/FieldLane.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/MakeAJoint.h"
#include "game/tasks/TruckJoint.h"

namespace furrow {

namespace {

constexpr const char* kHud = "HudCamera";
// A plant this far aside costs as much as one this many times as far ahead.
constexpr float kLateralWeight = 4.0f;
// Plants closer ahead than this are already under the vehicle or its implement.
constexpr float kPlantAheadMetres = 1.5f;

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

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

Autopilot::Autopilot(Engine& engine, Input& input) : engine_(engine), input_(input), touch_(input) {}

void Autopilot::setEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        input_.holdAxis("Vertical", std::nullopt);
        input_.holdAxis("Horizontal", std::nullopt);
        touch_.release(engine_.world());
    }
}

float Autopilot::steerTowards(const glm::vec3& from, const glm::vec3& heading, const glm::vec3& aim, float near) {
    const glm::vec3 to = flat(aim - from), ahead = flat(heading);
    if (glm::length(to) < near) return 0.0f;
    // Positive turns take +z towards +x: clockwise seen from above, a right turn.
    const float off = glm::degrees(std::atan2(glm::cross(ahead, to).y, glm::dot(ahead, to)));
    return std::clamp(off / kFullLockDegrees, -1.0f, 1.0f);
}

bool Autopilot::keyboardDrives() const { return services(*hud_).platform.id() == Platform::kDesktopHostId; }

void Autopilot::hold(float throttle, float steer) {
    if (!keyboardDrives()) return touch_.hold(engine_.world(), *hud_->driveScript, throttle, steer);
    input_.holdAxis("Vertical", throttle);
    input_.holdAxis("Horizontal", steer);
}

void Autopilot::noteScene() {
    if (engine_.scenes().loadCount() == sceneSeen_) return;
    sceneSeen_ = engine_.scenes().loadCount();
    touch_.release(engine_.world());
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

void Autopilot::drive() {
    if (!enabled_ || dealWithAd()) return;
    noteScene();
    const HudCameraScript* hud = hud_;
    if (!hud || !hud->Vehicle || !hud->driveScript) return;
    World& world = engine_.world();
    if (hud->fuelDialogue && hud->fuelDialogue->activeInHierarchy()) {
        pressControl(world, "FuelNoButton");
        return;
    }
    if (engine_.time().unscaledTime - sceneStart_ < kSettleSeconds) return hold(0.0f, 0.0f);
    // The machine button is there as soon as an implement is hitched; the work starts at the field.
    const FollowTarget* pointer = pointerOf(*hud->Vehicle);
    if (hud->machineControl && hud->machineControl->activeInHierarchy() && atLastTarget(pointer))
        pressControl(world, "MachineActivation");

    const Transform& body = hud->Vehicle->transform();
    if (hud->driveScript->controlBtnPressed == 1) {
        const GameObject* plant = nextPlant(body);
        const RigidBody* rigid = hud->Vehicle->getComponent<RigidBody>();
        const float throttle = rigid && glm::length(rigid->velocity()) > kWorkingSpeed ? 0.0f : 1.0f;
        return hold(throttle, plant ? steerTowards(body.position(), body.forward(), FieldLane::aim(body.position(), plant->transform())) : 0.0f);
    }
    // The route pointer's target is the route's current step.
    const Transform* target = pointer ? pointer->target : nullptr;
    if (target && isHitch(*target))
        // Backing up, the steering swings the tail the other way.
        return hold(-kReverseThrottle, -steerTowards(body.position(), -body.forward(), target->position()));
    hold(1.0f, target ? steerTowards(body.position(), body.forward(), target->position(), kNearMetres) : 0.0f);
}

}  // namespace furrow
