#pragma once
#include <string>

#include <glm/glm.hpp>

namespace furrow {

class Collider;
class GameObject;

// The first thing a ray met. The pointers stay valid while that collider lives.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    std::string tag;
};

}  // namespace furrow
