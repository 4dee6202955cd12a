/*
 * Turns the object's pose and the lens settings into OpenGL matrices, and turns pointer positions
 * back into world rays through the inverse of those same matrices. Enabling and disabling the
 * component adds it to and removes it from the RenderRegistry.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace furrow {

void Camera::describe(ComponentRegistry& registry) {
    registry.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("drawSky", &Camera::drawSky)
        .field("backgroundColor", &Camera::backgroundColor);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so the object's scale does not distort the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Ray Camera::screenPointToRay(glm::vec2 pointer, glm::vec2 screen) const {
    const glm::mat4 toWorld = glm::inverse(projectionMatrix(screen.x / screen.y) * viewMatrix());
    // Maps pixels to -1..1: in an 800 x 600 view, (400, 300) becomes (0, 0) and (800, 600) becomes
    // (1, 1).
    const glm::vec2 ndc = pointer / screen * 2.0f - 1.0f;
    auto unproject = [&](float depth) {
        const glm::vec4 p = toWorld * glm::vec4(ndc, depth, 1.0f);
        return glm::vec3(p) / p.w;
    };
    // Depths -1 and 1 are the near and far planes in OpenGL's clip space.
    const glm::vec3 nearPoint = unproject(-1.0f);
    return {nearPoint, glm::normalize(unproject(1.0f) - nearPoint)};
}

void Camera::onEnable() { engine().get<RenderRegistry>().addCamera(*this); }

void Camera::onDisable() { engine().get<RenderRegistry>().removeCamera(*this); }

}  // namespace furrow
