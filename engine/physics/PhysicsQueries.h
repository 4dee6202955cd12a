#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

namespace furrow {

// What game code may ask of the physics world, without reaching its bodies or its steps.
class PhysicsQueries {
public:
    virtual ~PhysicsQueries() = default;
    // The first collider along the ray within `maxDistance`, triggers included. A collider the
    // ray starts inside is passed through, so a probe from a vehicle's origin sees what lies
    // under the vehicle.
    virtual std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance) = 0;
    // The first solid collider along the ray that no rigid body carries: the ground, a building, a
    // hedge, a tree. Vehicles and trigger volumes it passes through, as it does the collider it
    // starts inside.
    virtual std::optional<RaycastHit> raycastScenery(const glm::vec3& origin, const glm::vec3& direction,
                                                     float maxDistance) = 0;
};

}  // namespace furrow
