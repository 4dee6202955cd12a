#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace furrow {

// A view into the scene from the object's position, looking along its forward (+z) axis.
// The renderer draws through the active camera tagged "MainCamera", else the first active one.
class Camera : public Component {
public:
    static void describe(ComponentRegistry& registry);

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Where nothing is drawn: the environment's sky gradient, or a plain colour.
    bool drawSky = true;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // World to view for OpenGL: the world is left-handed (z forward), so z is mirrored.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // The ray from the near plane through a point of a `screen`-sized view in pointer space
    // (pixels, origin bottom left), with a unit direction.
    Ray screenPointToRay(glm::vec2 pointer, glm::vec2 screen) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace furrow
