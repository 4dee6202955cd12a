#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

// A free-flying camera: the right mouse button and the mouse look about, the axes fly, left
// Shift flies fast.
class FreeflightCamera : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kPitchLimit = 89.5f;

    float speedNormal = 10.0f;
    float speedFast = 50.0f;
    float mouseSensitivityX = 5.0f;
    float mouseSensitivityY = 5.0f;
    float rotY = 0.0f;

    void start() override;
    void update() override;

private:
    void fly(const glm::vec3& direction, float speed);
};

}  // namespace furrow
