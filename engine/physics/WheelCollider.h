#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/WheelHit.h"

namespace furrow {

class PhysicsWorld;
class VehicleRig;

// A wheel of the nearest RigidBody above it: a ray-cast suspension with a tyre. The settings
// and the run-time inputs are read at every physics step. `center` is the top of the
// suspension travel in the object's space; the wheel hangs up to `suspensionDistance` below it
// and the spring pushes from 0 at full extension. Torques map to forces at the tyre through
// `radius`; the brake holds the wheel still once it is strong enough to stop it.
class WheelCollider : public Component {
public:
    static void describe(ComponentRegistry& registry);

    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float spring = 35000.0f;         // N/m
    float damper = 4500.0f;          // N s/m
    float forwardStiffness = 1.0f;   // grip along the rolling direction, as a share of the load
    float sidewaysStiffness = 1.0f;  // grip across it
    float mass = 20.0f;              // kg; sets how a wheel off the ground spins up
    glm::vec3 center{0.0f};

    float steerAngle = 0.0f;   // degrees; positive turns right
    float motorTorque = 0.0f;  // N m; positive drives forward
    float brakeTorque = 0.0f;  // N m

    // Revolutions per minute, positive rolling forward.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // The ground contact of the last step; false (and a zeroed hit) when the wheel is in the air.
    bool getGroundHit(WheelHit& hit) const;

    void onEnable() override;
    void onDisable() override;
    void onTransformParentChanged() override;

private:
    friend class PhysicsWorld;
    friend class VehicleRig;
    PhysicsWorld* world_ = nullptr;
    WheelHit hit_;
    bool grounded_ = false;
    float rpm_ = 0.0f;
};

}  // namespace furrow
