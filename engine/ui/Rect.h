#pragma once
#include <glm/glm.hpp>

#include "engine/core/FieldCodec.h"

namespace furrow {

// A rectangle in GUI space (pixels, origin top left, y down): left, top, width, height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Left and top edges included, right and bottom excluded.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    glm::vec2 center() const { return {x + 0.5f * width, y + 0.5f * height}; }
    bool operator==(const Rect&) const = default;
};

// [x, y, width, height]
template <>
struct FieldCodec<Rect> {
    static void read(const FieldReader& r, Rect& out) {
        glm::vec4 v;
        FieldCodec<glm::vec4>::read(r, v);
        out = {v.x, v.y, v.z, v.w};
    }
    static void write(FieldWriter w, const Rect& rect) {
        FieldCodec<glm::vec4>::write(w, glm::vec4(rect.x, rect.y, rect.width, rect.height));
    }
};

}  // namespace furrow
