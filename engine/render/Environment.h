#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace furrow {

// The scene's sun, sky and air. The first active one in a scene is used; a scene without one
// gets these defaults. Colours are as seen on screen (sRGB).
class Environment : public Component {
public:
    static void describe(ComponentRegistry& registry);

    // Towards the sun, from the ground (normalised when used).
    glm::vec3 sunDirection{0.42f, 0.78f, -0.46f};
    Color sunColor{1.0f, 0.94f, 0.82f, 1.0f};
    float sunIntensity = 1.2f;
    // Hemisphere ambient: light from the sky above and bounced off the ground below.
    Color ambientSky{0.62f, 0.74f, 0.92f, 1.0f};
    Color ambientGround{0.58f, 0.5f, 0.38f, 1.0f};
    float ambientIntensity = 0.5f;
    Color skyTop{0.22f, 0.52f, 0.88f, 1.0f};
    Color skyHorizon{0.8f, 0.9f, 0.97f, 1.0f};
    Color fogColor{0.8f, 0.88f, 0.94f, 1.0f};
    float fogDensity = 0.006f;
    // How far from the camera shadows reach, in metres.
    float shadowDistance = 70.0f;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace furrow
