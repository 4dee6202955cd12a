/*
 * Builds a Bullet sphere whose radius follows the object's scale, and tests points against the
 * same radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderType.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace furrow {

void SphereCollider::describe(ComponentRegistry& registry) {
    addColliderType<SphereCollider>(registry, "SphereCollider").field("radius", &SphereCollider::radius);
}

float SphereCollider::scaledRadius(const glm::vec3& scale) const {
    // A radius of 0.5 under a scale of (1, 3, 2) gives 1.5.
    return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(const glm::vec3& scale) {
    return std::make_unique<btSphereShape>(scaledRadius(scale));
}

bool SphereCollider::encloses(const glm::vec3& point, const glm::vec3& scale) const {
    // The point is taken relative to the centre; the surface counts as inside.
    return glm::length(point) <= scaledRadius(scale);
}

}  // namespace furrow
