#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class Transform;

// The route pointer: reveals the current route target ("NextTarget") and turns to face it.
class FollowTarget : public Component {
public:
    static void describe(ComponentRegistry& registry);

    Transform* target = nullptr;
    float distance = 6.0f;
    float height = 1.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    std::vector<Transform*> Targets;
    GameObject* tempObj = nullptr;
    int next = 0;

    // Activates the object of route target n and returns it; null when there is no such target.
    GameObject* Nexttarget(int n);

    void start() override;
    void lateUpdate() override;
};

}  // namespace furrow
