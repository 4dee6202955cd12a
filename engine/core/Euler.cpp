#include "engine/core/Euler.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace furrow {

glm::quat quatFromEuler(const glm::vec3& degrees) {
    // qy * qx * qz from half angles: far cheaper than building the matrix.
    const glm::vec3 h = glm::radians(degrees) * 0.5f;
    const glm::quat qx(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
    const glm::quat qy(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
    const glm::quat qz(std::cos(h.z), 0.0f, 0.0f, std::sin(h.z));
    return qy * qx * qz;
}

static float wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // Rounding noise just below a whole turn reads as 0, not 359.99997.
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
    return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

float deltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace furrow
