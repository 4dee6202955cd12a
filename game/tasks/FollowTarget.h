#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/tasks/PlantField.h"

namespace furrow {

class GameObject;
class Transform;

// The route pointer: reveals the current route target ("NextTarget") and turns to face it. Once
// the route has come to its last target on a level with a field, and while wheat still stands,
// it leads to the standing plant nearest to a point a little ahead of the vehicle instead, by
// way of that plant's lane (FieldLane): along the lane being worked, round onto the next lane at
// its end, and back to a plant that was missed. It points level, whatever the target's height.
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
    // The standing plant the pointer leads to, as it last turned; null while it leads to a route
    // target instead.
    const GameObject* leadPlant() const { return leadPlant_; }

    // How far ahead of the vehicle the pointer looks for the nearest standing plant.
    static constexpr float kLookAhead = 4.0f;

    // How far the arrow's nose rises when it points straight ahead of the vehicle, and falls when
    // it points straight back (radians); it lies level when it points to the side.
    static constexpr float kLean = 0.6f;
    // How far the arrow's face turns towards the camera behind the vehicle, as it rolls about its
    // length (the tangent of the tilt from upright).
    static constexpr float kTowardsCamera = 0.8f;

    void start() override;
    void lateUpdate() override;

private:
    // The arrow's direction towards `aim`: level, its nose raised as far as it points ahead of
    // `vehicle` (the pointer's parent) and lowered as far as it points back.
    glm::vec3 pointing(const glm::vec3& aim, const Transform* vehicle) const;
    // The way the arrow's face turns: up and towards the chase camera behind `vehicle`.
    static glm::vec3 facing(const Transform* vehicle);

    // The standing plant nearest to `from`; null when none stands.
    const GameObject* nearestPlant(const glm::vec3& from);

    PlantField plants_;
    const GameObject* leadPlant_ = nullptr;
};

}  // namespace furrow
