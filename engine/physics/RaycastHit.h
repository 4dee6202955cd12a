#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/FieldCodec.h"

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

// {"point", "normal", "distance", "object" (its path), "tag"}
template <>
struct FieldCodec<RaycastHit> {
    static void write(FieldWriter w, const RaycastHit& hit) {
        FieldCodec<glm::vec3>::write(w.member("point"), hit.point);
        FieldCodec<glm::vec3>::write(w.member("normal"), hit.normal);
        w.member("distance").number(hit.distance);
        FieldCodec<GameObject*>::write(w.member("object"), hit.object);
        w.member("tag").string(hit.tag);
    }
};

}  // namespace furrow
