#pragma once
#include <glm/glm.hpp>

#include "engine/core/FieldCodec.h"

namespace furrow {

// A half-line from `origin` along `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// {"origin": [x, y, z], "direction": [x, y, z]}
template <>
struct FieldCodec<Ray> {
    static void write(FieldWriter w, const Ray& ray) {
        FieldCodec<glm::vec3>::write(w.member("origin"), ray.origin);
        FieldCodec<glm::vec3>::write(w.member("direction"), ray.direction);
    }
};

}  // namespace furrow
