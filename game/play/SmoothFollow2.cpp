#include "game/play/SmoothFollow2.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/driving/DriverSeat.h"
#include "game/platform/GameServices.h"

namespace furrow {

void SmoothFollow2::describe(ComponentRegistry& registry) {
    registry.add<SmoothFollow2>("SmoothFollow2")
        .field("target", &SmoothFollow2::target)
        .field("CameraTargets", &SmoothFollow2::CameraTargets)
        .field("harvesterTarget", &SmoothFollow2::harvesterTarget)
        .field("distance", &SmoothFollow2::distance)
        .field("height", &SmoothFollow2::height)
        .field("heightDamping", &SmoothFollow2::heightDamping)
        .field("rotationDamping", &SmoothFollow2::rotationDamping)
        .field("holdThroughTurns", &SmoothFollow2::holdThroughTurns);
}

namespace {

// How far short of scenery in the way the camera stands, so that its view does not clip into it.
constexpr float kClearanceMetres = 0.4f;
// A vehicle that keeps within this of one heading for this long has come out of its turn; lane
// corrections and a road's gentle bends stay within it, a turn at a lane's end does not.
constexpr float kSteadyDegrees = 10.0f;
constexpr float kSettleSeconds = 0.75f;
// Slower than this, the vehicle is taken to stand, whatever its heading.
constexpr float kMovingMetresPerSecond = 1.0f;

}  // namespace

void SmoothFollow2::checkVehicles() {
    if (GameObject* chosen = DriverSeat::of(*this).pickSlot(CameraTargets, nullptr)) target = &chosen->transform();
}

// The target of the driven vehicle; without one in the scene's lists, the target stays.
void SmoothFollow2::start() {
    if (GameObject* chosen = DriverSeat::of(*this).pick(harvesterTarget, CameraTargets)) target = &chosen->transform();
}

void SmoothFollow2::lateUpdate() {
    if (!target) return;
    if (!holdThroughTurns) heldYaw_.reset();
    const float t = services(*this).time.deltaTime;
    const float wantedYaw = holdThroughTurns ? steadyHeading(target->eulerAngles().y, t) : target->eulerAngles().y;
    const float wantedHeight = target->position().y + height;
    float yaw = transform().eulerAngles().y;
    float y = placed_ == transform().position() ? followedHeight_ : transform().position().y;
    yaw += deltaAngle(yaw, wantedYaw) * std::clamp(rotationDamping * t, 0.0f, 1.0f);
    y += (wantedHeight - y) * std::clamp(heightDamping * t, 0.0f, 1.0f);
    glm::vec3 p = target->position() - quatFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0, 0, 1) * distance;
    p.y = y;
    followedHeight_ = y;
    transform().setPosition(clearOfScenery(p));
    placed_ = transform().position();
    transform().lookAt(target->position());
}

float SmoothFollow2::steadyHeading(float targetYaw, float t) {
    const glm::vec3 at = target->position();
    const bool moving = heldYaw_ && t > 0.0f && glm::length(at - lastTarget_) > kMovingMetresPerSecond * t;
    lastTarget_ = at;
    if (!heldYaw_ || std::abs(deltaAngle(anchorYaw_, targetYaw)) > kSteadyDegrees) {
        if (!heldYaw_) heldYaw_ = transform().eulerAngles().y;
        anchorYaw_ = targetYaw;
        steadyFor_ = 0.0f;
    } else if (moving) {
        steadyFor_ += t;
    }
    if (steadyFor_ >= kSettleSeconds) heldYaw_ = targetYaw;
    return *heldYaw_;
}

glm::vec3 SmoothFollow2::clearOfScenery(const glm::vec3& wanted) const {
    const glm::vec3 from = target->position();
    const glm::vec3 way = wanted - from;
    const float reach = glm::length(way);
    if (!(reach > kClearanceMetres)) return wanted;
    const auto hit = services(*this).physics.raycastScenery(from, way, reach);
    if (!hit) return wanted;
    return from + way / reach * std::max(hit->distance - kClearanceMetres, 0.0f);
}

}  // namespace furrow
