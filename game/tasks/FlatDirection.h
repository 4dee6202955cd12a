#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace furrow {

// `v` laid on the ground: its upward part left out.
inline glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

// The way `v` points across the ground: level and of unit length; none when it stands upright
// (or is nothing), so that it gives no way across the ground.
inline std::optional<glm::vec3> flatDirection(glm::vec3 v) {
    v = flat(v);
    if (glm::dot(v, v) < 1e-8f) return std::nullopt;
    return glm::normalize(v);
}

}  // namespace furrow
