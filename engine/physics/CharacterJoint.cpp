#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace furrow {

void CharacterJoint::describe(ComponentRegistry& registry) {
    registry.add<CharacterJoint>("CharacterJoint")
        .field("connectedBody", &CharacterJoint::connectedBody)
        .field("anchor", &CharacterJoint::anchor)
        .field("autoConfigureConnectedAnchor", &CharacterJoint::autoConfigureConnectedAnchor)
        .field("connectedAnchor", &CharacterJoint::connectedAnchor);
}

using bullet::toBt;
using bullet::toGlm;

namespace {

BodyProxy* inWorld(const RigidBody* body) {
    BodyProxy* p = body ? body->proxy() : nullptr;
    return p && p->inWorld() ? p : nullptr;
}

}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::onEnable() {
    if (auto* world = engine().find<PhysicsWorld>()) world->add(*this);
}

void CharacterJoint::onDisable() {
    if (world_) world_->remove(*this);
}

CharacterJoint::Formed CharacterJoint::wanted() const {
    return {inWorld(gameObject().getComponent<RigidBody>()), inWorld(connectedBody), anchor, autoConfigureConnectedAnchor,
            connectedAnchor};
}

void CharacterJoint::settle(btDynamicsWorld& world) {
    const Formed want = wanted();
    if (!want.own || (connectedBody && !want.connected)) {
        dissolve(world);
        return;
    }
    if (constraint_ && want == formed_) return;
    dissolve(world);
    form(world, want);
}

void CharacterJoint::form(btDynamicsWorld& world, const Formed& want) {
    btRigidBody& own = want.own->body();
    btRigidBody& other = want.connected ? want.connected->body() : btTypedConstraint::getFixedBody();
    // Bullet's frames sit at the centres of mass, with the objects' own axes.
    const btTransform ownFrame(btQuaternion::getIdentity(), toBt(want.anchor - want.own->centerOfMass()));
    const btTransform anchorWorld = own.getCenterOfMassTransform() * ownFrame;
    const btTransform otherCom = want.connected ? other.getCenterOfMassTransform() : btTransform::getIdentity();
    glm::vec3 connected = want.connectedAnchor;
    if (want.autoConfigure)
        connected = want.connected ? toGlm(want.connected->objectPose(otherCom).invXform(anchorWorld.getOrigin()))
                                   : toGlm(anchorWorld.getOrigin());
    const glm::vec3 otherOffset = want.connected ? want.connected->centerOfMass() : glm::vec3(0.0f);
    const btTransform otherFrame(otherCom.getBasis().transpose() * anchorWorld.getBasis(), toBt(connected - otherOffset));
    constraint_ = std::make_unique<btConeTwistConstraint>(own, other, ownFrame, otherFrame);
    world.addConstraint(constraint_.get(), true);
    own.activate(true);
    if (want.connected) other.activate(true);
    if (want.autoConfigure) connectedAnchor = connected;
    formed_ = want;
    formed_.connectedAnchor = connected;
}

void CharacterJoint::dissolve(btDynamicsWorld& world) {
    if (!constraint_) return;
    world.removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace furrow
