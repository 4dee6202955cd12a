#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace furrow {

// What the GUI pass paints over the 3D scene, in order, in screen units (GUI space: origin top
// left, y down). Each quad is a rectangle moved by its 3 x 3 matrix: a picture or plain colour
// with rounded corners, or one glyph of signed-distance text.
struct Quad2D {
    enum class Kind { Picture, Glyph, Plain };
    static constexpr int kGlyphAtlas = -2;

    Kind kind = Kind::Plain;
    glm::vec4 rect{0.0f};  // x, y, width, height
    glm::mat3 matrix{1.0f};
    Color color;
    int texture = -1;  // a TextureLibrary index; kGlyphAtlas for glyphs
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    float radius = 0.0f;
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  // in distance-field units (glyphs)
};

using DrawList2D = std::vector<Quad2D>;

}  // namespace furrow
