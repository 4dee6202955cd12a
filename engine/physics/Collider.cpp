/*
 * Joins the collider to the physics world on enable, withdraws it on disable, and finds its body
 * by walking up the hierarchy.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace furrow {

Collider::Collider() = default;

Collider::~Collider() = default;

RigidBody* Collider::attachedRigidbody() const {
    if (alwaysStatic()) return nullptr;
    // The nearest body wins, starting at this object; a RigidBody without a proxy is passed over
    // and the search continues upwards.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (RigidBody* body = t->gameObject().getComponent<RigidBody>(); body && body->proxy()) return body;
    return nullptr;
}

// True when both or neither are on "Hitch", so two different other layers still pair.
bool Collider::pairsWith(const Collider& other) const { return (layer == kHitchLayer) == (other.layer == kHitchLayer); }

void Collider::onEnable() { engine().get<PhysicsWorld>().add(*this); }

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

void Collider::onTransformParentChanged() {
    // A new parent can change which body attachedRigidbody() finds.
    if (world_) world_->hierarchyChanged();
}

}  // namespace furrow
