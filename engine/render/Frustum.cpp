/*
 * Takes six inward-facing planes from a matrix and tests spheres against them.
 */
#include "engine/render/Frustum.h"

namespace furrow {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix combine into the planes (Gribb and Hartmann).
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Scaling to a unit normal makes the dot product a true distance, comparable with a radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::intersectsSphere(const glm::vec3& centre, float radius) const {
    // Spheres near a corner may pass though outside; one wholly behind a plane never does.
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

}  // namespace furrow
