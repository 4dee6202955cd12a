/*
 * Registers the physics components under their names, with the fields the registry can set on
 * each. The four collider shapes go through one local helper for their shared settings and then
 * chain their own; the body, wheel and joint are added directly. Each quoted name is separate from
 * its member pointer, so renaming a member does not change the registered name.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRefCodec.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace furrow {

namespace {

// Registers the settings inherited from Collider, then hands the builder back so that the caller
// can go on with the fields of its own shape.
template <class C>
ComponentRegistry::Builder<C> collider(ComponentRegistry& registry, const char* name) {
    auto b = registry.add<C>(name);
    // The type of b depends on C, so the template keyword is needed for the compiler to parse
    // field<bool> as a template call. &C::isTrigger is a pointer to a member of Collider, because
    // the member is inherited.
    b.template field<bool>("isTrigger", &C::isTrigger)
        .template field<glm::vec3>("center", &C::center)
        .template field<std::string>("layer", &C::layer);
    return b;
}

}  // namespace

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<RigidBody>("RigidBody")
        .field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("centerOfMass", &RigidBody::centerOfMass)
        .field("freezeRotation", &RigidBody::freezeRotation);
    collider<BoxCollider>(registry, "BoxCollider").field("size", &BoxCollider::size);
    collider<SphereCollider>(registry, "SphereCollider").field("radius", &SphereCollider::radius);
    // direction is a plain int here with no range check; CapsuleCollider::axis clamps it on use.
    collider<CapsuleCollider>(registry, "CapsuleCollider")
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    // heights is a whole HeightGrid, read by the FieldCodec specialization declared beside that
    // type.
    collider<GroundCollider>(registry, "GroundCollider")
        .field("heights", &GroundCollider::heights)
        .field("size", &GroundCollider::size);
    // Added without the helper, so center is listed here and neither isTrigger nor layer is
    // registered for wheels.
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
    // connectedBody may stay null, which ties the joint to the world. While
    // autoConfigureConnectedAnchor is true, forming the joint overwrites connectedAnchor with the
    // computed point.
    registry.add<CharacterJoint>("CharacterJoint")
        .field("connectedBody", &CharacterJoint::connectedBody)
        .field("anchor", &CharacterJoint::anchor)
        .field("autoConfigureConnectedAnchor", &CharacterJoint::autoConfigureConnectedAnchor)
        .field("connectedAnchor", &CharacterJoint::connectedAnchor);
}

}  // namespace furrow
