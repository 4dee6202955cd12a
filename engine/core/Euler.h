#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace furrow {

// Euler angles in degrees, applied z first, then x, then y (rotation = Ry * Rx * Rz).
// World axes: y up, z forward, x right; a positive turn about y takes +z towards +x.
glm::quat quatFromEuler(const glm::vec3& degrees);

// The inverse of quatFromEuler, each angle in [0, 360).
glm::vec3 eulerFromQuat(const glm::quat& rotation);

// The shortest signed difference b - a of two angles in degrees, in [-180, 180].
float deltaAngle(float a, float b);

}  // namespace furrow
