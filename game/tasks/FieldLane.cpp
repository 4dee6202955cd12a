#include "game/tasks/FieldLane.h"

#include "engine/core/Transform.h"
#include "game/tasks/FlatDirection.h"

namespace furrow {

glm::vec3 FieldLane::aim(const glm::vec3& from, const Transform& plant) {
    const glm::vec3 at = plant.position();
    const Transform* row = plant.parent();
    const std::optional<glm::vec3> lane = row ? flatDirection(row->forward()) : std::nullopt;
    if (!lane) return at;
    const glm::vec3 axis = *lane;
    // The vehicle's place along the lane, moved on towards the plant.
    const float along = glm::dot(from - at, axis);
    const float towards = glm::dot(at - from, axis) >= 0.0f ? 1.0f : -1.0f;
    return at + axis * (along + towards * kLookAhead);
}

}  // namespace furrow
