#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class RigidBody;
class Transform;
class WheelCollider;

// A trolley that couples to a towing vehicle: when it touches a towing point (a collider tagged
// "TruckJoint", a direct child of the vehicle), a ball-and-socket joint ties it to the vehicle's
// body at `jointPosition` (in the vehicle's space), and the vehicle's body is set free. Until
// then its wheels are held straight every frame. Folded to the drawbar's stop and pushed there by
// a tractor backing, its tyres give sideways, so that the tractor backs out in line.
class TruckJoint : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr const char* kTowingPointTag = "TruckJoint";
    // How far a coupled trolley turns against the towing vehicle, in degrees: its drawbar swings
    // to either side until it would meet the tractor's tyres (so a trolley backed too far folds no
    // further), tips up and down over humps, and rocks a little about its length.
    static constexpr glm::vec2 kDrawbarSwing{75.0f, 30.0f};
    static constexpr float kDrawbarTwist = 20.0f;
    // Within this many degrees of its swing the drawbar is at its stop.
    static constexpr float kAtStopDegrees = 3.0f;
    // The share of their side grip left to the trolley's tyres while a tractor backs against the
    // drawbar's stop: none, so they slide across as the tractor pushes the trolley.
    static constexpr float kPushedSideGrip = 0.0f;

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
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void couple(GameObject& towing, RigidBody& towingBody);
    // Folded to the drawbar's stop, with the towing vehicle backing or driven backwards against it.
    bool pushedAtStop() const;

    // The trolley's tyres and the side grip the scene gives each.
    std::vector<WheelCollider*> tyres_;
    std::vector<float> sideGrip_;
};

}  // namespace furrow
