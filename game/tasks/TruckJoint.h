#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class RigidBody;
class Transform;

// A trolley that couples to a towing vehicle: when it touches a towing point (a collider tagged
// "TruckJoint", a direct child of the vehicle), a ball-and-socket joint ties it to the vehicle's
// body at `jointPosition` (in the vehicle's space), and the vehicle's body is set free. Until
// then its wheels are held straight every frame.
class TruckJoint : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr const char* kTowingPointTag = "TruckJoint";
    // How far a coupled trolley turns against the towing vehicle, in degrees: its drawbar swings
    // to either side until it would meet the tractor's tyres (so a trolley backed too far folds no
    // further), tips up and down over humps, and rocks a little about its length.
    static constexpr glm::vec2 kDrawbarSwing{75.0f, 30.0f};
    static constexpr float kDrawbarTwist = 20.0f;

    std::vector<Transform*> trolleyWheels;

private:
    bool isJoint = false;
    bool isCameraSwitced = false;
    GameObject* jointObject = nullptr;

public:
    glm::vec3 jointPosition{0.0f};

private:
    GameObject* mainCamera = nullptr;

public:
    GameObject* gameController = nullptr;

    // The trolley coupled to `vehicle` among the vehicle's siblings, where trolleys stand; null
    // when none is.
    static TruckJoint* coupledTo(const GameObject& vehicle);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    void couple(GameObject& towing, RigidBody& towingBody);
};

}  // namespace furrow
