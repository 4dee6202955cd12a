#pragma once
#include "engine/physics/Collider.h"

namespace furrow {

// A capsule about the collider's centre: `height` end to end (caps included) along the axis
// `direction` (0 = x, 1 = y, 2 = z), `radius` across.
class CapsuleCollider : public Collider {
public:
    static void describe(ComponentRegistry& registry);

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) override;
    bool encloses(const glm::vec3& point, const glm::vec3& scale) const override;

private:
    int axis() const;
    float scaledRadius(const glm::vec3& scale) const;
    // Half the length of the straight part between the caps.
    float halfSpine(const glm::vec3& scale) const;
};

}  // namespace furrow
