#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace furrow {

// The way `v` points across the ground: level and of unit length; none when it stands upright
// (or is nothing), so that it gives no way across the ground.
inline std::optional<glm::vec3> flatDirection(glm::vec3 v) {
    v.y = 0.0f;
    if (glm::dot(v, v) < 1e-8f) return std::nullopt;
    return glm::normalize(v);
}

}  // namespace furrow
