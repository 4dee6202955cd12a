#pragma once
#include <glm/glm.hpp>

namespace furrow {

// A straight line across the ground through `origin` along `axis` (level, of unit length): how
// far along it a point lies and how far to its right, and the point at such a place.
struct GroundLine {
    glm::vec3 origin;
    glm::vec3 axis;

    glm::vec3 right() const { return {axis.z, 0.0f, -axis.x}; }
    float along(const glm::vec3& p) const { return glm::dot(p - origin, axis); }
    float aside(const glm::vec3& p) const { return glm::dot(p - origin, right()); }
    glm::vec3 at(float along, float aside = 0.0f) const { return origin + axis * along + right() * aside; }
};

}  // namespace furrow
