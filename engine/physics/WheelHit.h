#pragma once
#include <glm/glm.hpp>

namespace furrow {

class Collider;

// A wheel's ground contact in the last physics step; all zeros when it touches nothing.
struct WheelHit {
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // of the ground, world space
    float force = 0.0f;      // the suspension's push, newtons
    // Speed the tyre slides at, units per second: along its rolling direction (positive when
    // the drive spins it faster than the ground moves) and across it (positive to its right).
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace furrow
