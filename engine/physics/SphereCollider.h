#pragma once
#include "engine/physics/Collider.h"

namespace furrow {

// A sphere about the collider's centre; the largest axis of the object's scale sizes it.
class SphereCollider : public Collider {
public:
    static void describe(ComponentRegistry& registry);

    float radius = 0.5f;

    std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) override;
    bool encloses(const glm::vec3& point, const glm::vec3& scale) const override;

private:
    float scaledRadius(const glm::vec3& scale) const;
};

}  // namespace furrow
