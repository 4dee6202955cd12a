#pragma once
#include <glm/glm.hpp>

namespace furrow {

// A rectangle in GUI space (pixels, origin top left, y down): left, top, width, height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Left and top edges included, right and bottom excluded.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    glm::vec2 center() const { return {x + 0.5f * width, y + 0.5f * height}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace furrow
