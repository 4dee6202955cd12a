/*
 * Builds a Bullet box from the scaled size and tests points against the same half extents, so both
 * agree on the faces.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderType.h"

namespace furrow {

void BoxCollider::describe(ComponentRegistry& registry) {
    addColliderType<BoxCollider>(registry, "BoxCollider").field("size", &BoxCollider::size);
}

namespace {
// Upper limit of the margin: a smallest half extent of 0.05 lowers it to 0.025.
constexpr float kMargin = 0.04f;
}

// Only the size loses its sign: size -2 at scale 3 gives 3, but a negative scale would give a
// negative extent.
glm::vec3 BoxCollider::halfExtents(const glm::vec3& scale) const { return glm::abs(size) * scale * 0.5f; }

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const glm::vec3& scale) {
    const glm::vec3 half = halfExtents(scale);
    auto box = std::make_unique<btBoxShape>(bullet::toBt(half));
    // Bullet keeps the margin inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(kMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

bool BoxCollider::encloses(const glm::vec3& point, const glm::vec3& scale) const {
    const glm::vec3 half = halfExtents(scale);
    // Points on a face count as inside; the point is measured from the box's centre along its
    // axes, with scale included.
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y && std::abs(point.z) <= half.z;
}

}  // namespace furrow
