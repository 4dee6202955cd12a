/*
 * Passes game code's calls on to the Bullet body behind the proxy, which PhysicsWorld creates on
 * enable and destroys on disable. The setters and addForce settle the world first, so pending
 * changes are applied before they act, and they do nothing on a kinematic body. The getters read
 * the current state without settling.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace furrow {

void RigidBody::describe(ComponentRegistry& registry) {
    registry.add<RigidBody>("RigidBody")
        .field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("centerOfMass", &RigidBody::centerOfMass)
        .field("inertiaTensor", &RigidBody::inertiaTensor)
        .field("freezeRotation", &RigidBody::freezeRotation);
}

using bullet::toBt;
using bullet::toGlm;

RigidBody::RigidBody() = default;

// Defined here, where BodyProxy is complete, because unique_ptr needs the full type to delete it.
RigidBody::~RigidBody() = default;

// The result is also null when settling leaves the body out of Bullet's world, so callers must
// check it.
BodyProxy* RigidBody::settledProxy() const {
    if (!world_) return nullptr;
    world_->settle();
    return proxy_->inWorld() ? proxy_.get() : nullptr;
}

glm::vec3 RigidBody::velocity() const {
    return proxy_ && proxy_->inWorld() ? toGlm(proxy_->body().getLinearVelocity()) : glm::vec3(0.0f);
}

glm::vec3 RigidBody::angularVelocity() const {
    return proxy_ && proxy_->inWorld() ? toGlm(proxy_->body().getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::setVelocity(const glm::vec3& v) {
    BodyProxy* p = settledProxy();
    if (!p || p->isKinematic()) return;
    p->body().setLinearVelocity(toBt(v));
    // A sleeping body is not simulated, so without waking it the new velocity would not move it.
    p->body().activate(true);
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
    BodyProxy* p = settledProxy();
    if (!p || p->isKinematic()) return;
    // Bullet stores the angular velocity as given; multiplying by the factor removes spin about
    // axes where it is 0.
    p->body().setAngularVelocity(toBt(w) * p->body().getAngularFactor());
    p->body().activate(true);
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    BodyProxy* p = settledProxy();
    if (!p || p->isKinematic()) return;
    if (mode == ForceMode::Impulse) {
        // An impulse of 10 on a mass of 2 changes the velocity by 5 at once.
        p->body().applyCentralImpulse(toBt(force));
    } else {
        p->body().applyCentralForce(toBt(force));
    }
    p->body().activate(true);
}

bool RigidBody::isSleeping() const {
    return proxy_ && proxy_->inWorld() && !proxy_->isKinematic() &&
           proxy_->body().getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::onEnable() { engine().get<PhysicsWorld>().add(*this); }

void RigidBody::onDisable() {
    // world_ is already null if the physics world was destroyed first.
    if (world_) world_->remove(*this);
}

void RigidBody::onTransformParentChanged() {
    if (world_) world_->hierarchyChanged();
}

void RigidBody::update() {
    if (proxy_) proxy_->showInterpolated(engine().fixedStepFraction());
}

}  // namespace furrow
