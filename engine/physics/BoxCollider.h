#pragma once
#include "engine/physics/Collider.h"

namespace furrow {

// A box of `size` (full edge lengths) about the collider's centre.
class BoxCollider : public Collider {
public:
    static void describe(ComponentRegistry& registry);

    glm::vec3 size{1.0f};

    std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) override;
    bool encloses(const glm::vec3& point, const glm::vec3& scale) const override;

private:
    glm::vec3 halfExtents(const glm::vec3& scale) const;
};

}  // namespace furrow
