#pragma once
#include <array>

#include <glm/glm.hpp>

namespace furrow {

// The six planes of a view-projection's clip volume, for sphere tests in world space.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool intersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace furrow
