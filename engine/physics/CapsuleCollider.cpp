/*
 * Sizes a capsule from its settings and a world scale, for Bullet and for point tests. createShape
 * and encloses go through the same private helpers, so the two agree on axis, radius and spine.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderType.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace furrow {

void CapsuleCollider::describe(ComponentRegistry& registry) {
    addColliderType<CapsuleCollider>(registry, "CapsuleCollider")
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

// Clamped because the result indexes vectors: a direction of 5 acts as 2, -1 as 0.
int CapsuleCollider::axis() const { return std::clamp(direction, 0, 2); }

float CapsuleCollider::scaledRadius(const glm::vec3& scale) const {
    const int a = axis();
    // The caps stay round, so the larger of the two cross scales wins: about y with scale (2, 1,
    // 3), radius 0.5 becomes 1.5.
    return std::abs(radius) * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
}

float CapsuleCollider::halfSpine(const glm::vec3& scale) const {
    // Unscaled, height 2 and radius 0.5 leave 1 - 0.5 = 0.5; height 0.6 would give -0.2, so it
    // becomes 0 and the capsule a sphere.
    return std::max(0.5f * std::abs(height) * scale[axis()] - scaledRadius(scale), 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const glm::vec3& scale) {
    const float r = scaledRadius(scale);
    const float spine = 2.0f * halfSpine(scale);
    switch (axis()) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, spine);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, spine);
        default: return std::make_unique<btCapsuleShape>(r, spine);
    }
}

bool CapsuleCollider::encloses(const glm::vec3& point, const glm::vec3& scale) const {
    const int a = axis();
    glm::vec3 nearest(0.0f);
    nearest[a] = std::clamp(point[a], -halfSpine(scale), halfSpine(scale));
    return glm::length(point - nearest) <= scaledRadius(scale);
}

}  // namespace furrow
