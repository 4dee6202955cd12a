/*
 * Records draw calls as commands, each with its own copy of the matrix, colour, depth and font
 * size set at that moment, so later changes of state leave earlier commands as they were.
 */
#include "engine/ui/Gui.h"

#include <cmath>

namespace furrow {

void Gui::rotateAroundPivot(float degrees, glm::vec2 pivot) {
    // GUI space has y down, so a positive angle turns clockwise on screen.
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    const glm::mat3 toOrigin(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
    const glm::mat3 rotate(c, s, 0, -s, c, 0, 0, 0, 1);
    const glm::mat3 back(1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1);
    // Applied after the matrix already set, so the pivot is in the space that matrix leads to.
    // Turning by 90 degrees about (10, 10) takes (20, 10) to (10, 20), below the pivot.
    matrix_ = back * rotate * toOrigin * matrix_;
}

void Gui::drawTexture(const Rect& rect, const TextureRef& texture) {
    commands_.push_back({depth_, matrix_, color_, rect, texture, {}, fontSize_});
}

void Gui::label(const Rect& rect, std::string text) {
    commands_.push_back({depth_, matrix_, color_, rect, {}, std::move(text), fontSize_});
}

void Gui::reset() {
    commands_.clear();
    matrix_ = glm::mat3(1.0f);
    color_ = Color{};
    depth_ = 0;
    fontSize_ = 16.0f;
}

}  // namespace furrow
