#pragma once
#include <glm/glm.hpp>

namespace furrow {

// A half-line from `origin` along `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace furrow
