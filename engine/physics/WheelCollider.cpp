/*
 * Ties a wheel to the physics world for as long as it is enabled, and exposes its settings and
 * inputs by name. The contact and speed it hands out are results that VehicleRig writes.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace furrow {

void WheelCollider::describe(ComponentRegistry& registry) {
    registry.add<WheelCollider>("WheelCollider")
        .field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("spring", &WheelCollider::spring)
        .field("damper", &WheelCollider::damper)
        .field("forwardStiffness", &WheelCollider::forwardStiffness)
        .field("sidewaysStiffness", &WheelCollider::sidewaysStiffness)
        .field("mass", &WheelCollider::mass)
        .field("center", &WheelCollider::center)
        .field("steerAngle", &WheelCollider::steerAngle)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque);
}

// Overwrites `hit` even when it returns false.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
    hit = hit_;
    return grounded_;
}

void WheelCollider::onEnable() { engine().get<PhysicsWorld>().add(*this); }

void WheelCollider::onDisable() {
    if (world_) world_->remove(*this);
}

// A new parent can mean a different nearest RigidBody, so the world is told. Without a world there
// is nothing to tell.
void WheelCollider::onTransformParentChanged() {
    if (world_) world_->hierarchyChanged();
}

}  // namespace furrow
