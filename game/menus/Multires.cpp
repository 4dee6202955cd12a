/*
 * Rewrites the local x scale and x position of its object once at start, leaving y and z as they
 * were.
 */
#include "game/menus/Multires.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/platform/GameServices.h"

namespace furrow {

void Multires::describe(ComponentRegistry& registry) {
    registry.add<Multires>("Multires").field("x", &Multires::x).field("y", &Multires::y);
}

void Multires::start() {
    x = 800.0f;
    y = 480.0f;
    Screen& screen = services(*this).screen;
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    screen.orientation = Screen::Orientation::LandscapeLeft;
    Transform& t = transform();
    glm::vec3 scale = t.localScale();
    // The factor is (w / h) * (480 / 800): at 1920 x 1080 it is 1.067, so a scale of 1 becomes
    // about 1.067.
    scale.x = w * (scale.x * y / x) / h;
    t.setLocalScale(scale);
    glm::vec3 position = t.localPosition();
    position.x = w * (position.x * y / x) / h;
    t.setLocalPosition(position);
}

}  // namespace furrow
