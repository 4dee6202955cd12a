#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class Transform;

// The outside camera: follows the driven vehicle from behind and above, easing its height and
// heading towards the target's.
class SmoothFollow2 : public Component {
public:
    static void describe(ComponentRegistry& registry);

    Transform* target = nullptr;
    std::vector<GameObject*> CameraTargets;
    GameObject* harvesterTarget = nullptr;
    float distance = 6.0f;
    float height = 1.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    void checkVehicles();
    void start() override;
    void lateUpdate() override;
};

}  // namespace furrow
