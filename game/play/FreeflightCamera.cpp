/*
 * Turns and moves its object each frame from the mouse and the axes. Looking comes before flying,
 * so a move already follows the direction chosen in the same frame.
 */
#include "game/play/FreeflightCamera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/platform/GameServices.h"

namespace furrow {

void FreeflightCamera::describe(ComponentRegistry& registry) {
    registry.add<FreeflightCamera>("FreeflightCamera")
        .field("speedNormal", &FreeflightCamera::speedNormal)
        .field("speedFast", &FreeflightCamera::speedFast)
        .field("mouseSensitivityX", &FreeflightCamera::mouseSensitivityX)
        .field("mouseSensitivityY", &FreeflightCamera::mouseSensitivityY)
        .runtime("rotY", &FreeflightCamera::rotY);
}

namespace {
constexpr int kSecondaryButton = 1;
}

void FreeflightCamera::start() {
    // Without this, physics could turn a camera that carries a body against the mouse look.
    if (auto* body = gameObject().getComponent<RigidBody>()) body->freezeRotation = true;
}

void FreeflightCamera::update() {
    const Input& input = services(*this).input;
    Transform& t = transform();
    if (input.getMouseButton(kSecondaryButton)) {
        const float yaw = t.localEulerAngles().y + input.getAxis("Mouse X") * mouseSensitivityX;
        // Pitch accumulates in `rotY` instead of being read back from the transform, so the clamp
        // sees a signed, continuous angle: 88 plus an axis of 1 times 5 gives 93, held at 89.5.
        rotY = std::clamp(rotY + input.getAxis("Mouse Y") * mouseSensitivityY, -kPitchLimit, kPitchLimit);
        // Roll is written as zero each time, so looking about cannot leave the view tilted.
        t.setLocalEulerAngles({-rotY, yaw, 0.0f});
    }
    const float speed = input.getKey("left-shift") ? speedFast : speedNormal;
    if (const float v = input.getAxis("Vertical"); v != 0.0f) fly({0.0f, 0.0f, v}, speed);
    if (const float h = input.getAxis("Horizontal"); h != 0.0f) fly({h, 0.0f, 0.0f}, speed);
}

void FreeflightCamera::fly(const glm::vec3& direction, float speed) {
    Transform& t = transform();
    // The local rotation turns the direction to where the camera faces, and deltaTime makes the
    // speed a rate per second.
    t.setLocalPosition(t.localPosition() + t.localRotation() * (direction * speed * services(*this).time.deltaTime));
}

}  // namespace furrow
