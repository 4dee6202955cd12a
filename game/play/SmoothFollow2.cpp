/*
 * Places the camera behind its target in each late update, closing part of the gap in heading and
 * height every time. start() and checkVehicles() choose the target through DriverSeat, and both
 * keep the old one when nothing is picked.
 */
#include "game/play/SmoothFollow2.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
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
        .field("rotationDamping", &SmoothFollow2::rotationDamping);
}

void SmoothFollow2::checkVehicles() {
    if (GameObject* chosen = DriverSeat::of(*this).pickSlot(CameraTargets, nullptr)) target = &chosen->transform();
}

// The target of the driven vehicle; without one in the scene's lists, the target stays.
void SmoothFollow2::start() {
    if (GameObject* chosen = DriverSeat::of(*this).pick(harvesterTarget, CameraTargets)) target = &chosen->transform();
}

void SmoothFollow2::lateUpdate() {
    if (!target) return;
    const float t = services(*this).time.deltaTime;
    const float wantedYaw = target->eulerAngles().y;
    const float wantedHeight = target->position().y + height;
    float yaw = transform().eulerAngles().y;
    float y = transform().position().y;
    // With rotationDamping 3 and a frame of 0.02 s, 6% of the remaining turn is made. The clamp
    // stops a frame longer than a third of a second from overshooting.
    yaw += deltaAngle(yaw, wantedYaw) * std::clamp(rotationDamping * t, 0.0f, 1.0f);
    y += (wantedHeight - y) * std::clamp(heightDamping * t, 0.0f, 1.0f);
    // Only the yaw is used, so a target pitching on a slope does not swing the camera up or down.
    glm::vec3 p = target->position() - quatFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0, 0, 1) * distance;
    p.y = y;
    transform().setPosition(p);
    // Comes after setPosition, since the aim depends on where the camera now stands.
    transform().lookAt(target->position());
}

}  // namespace furrow
