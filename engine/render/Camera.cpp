#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace furrow {

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

void Camera::onEnable() {
    if (auto* r = engine().find<RenderRegistry>()) r->addCamera(*this);
}

void Camera::onDisable() {
    if (auto* r = engine().find<RenderRegistry>()) r->removeCamera(*this);
}

}  // namespace furrow
