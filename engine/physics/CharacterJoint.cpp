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
        .field("connectedAnchor", &CharacterJoint::connectedAnchor)
        .field("swingLimit", &CharacterJoint::swingLimit)
        .field("twistLimit", &CharacterJoint::twistLimit);
}

using bullet::toBt;
using bullet::toGlm;

namespace {

BodyProxy* inWorld(const RigidBody* body) {
    BodyProxy* p = body ? body->proxy() : nullptr;
    return p && p->inWorld() ? p : nullptr;
}

// Bullet's limit for a span in degrees: from 180 on, no limit at all.
btScalar span(float degrees) { return degrees >= 180.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(glm::radians(degrees)); }

// Bullet twists about the joint frame's x axis and swings its y and z axes; the frame turns the
// object's forward axis into x, keeping up as y, so that z is the object's side axis.
const btQuaternion kForwardAsTwist(btVector3(0, 1, 0), -SIMD_HALF_PI);

}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::onEnable() { engine().get<PhysicsWorld>().add(*this); }

void CharacterJoint::onDisable() {
    if (world_) world_->remove(*this);
}

CharacterJoint::Formed CharacterJoint::wanted() const {
    return {inWorld(gameObject().getComponent<RigidBody>()),
            inWorld(connectedBody),
            anchor,
            autoConfigureConnectedAnchor,
            connectedAnchor,
            swingLimit,
            twistLimit};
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
    const btTransform ownFrame(kForwardAsTwist, toBt(want.anchor - want.own->centerOfMass()));
    const btTransform anchorWorld = own.getCenterOfMassTransform() * ownFrame;
    const btTransform otherCom = want.connected ? other.getCenterOfMassTransform() : btTransform::getIdentity();
    glm::vec3 connected = want.connectedAnchor;
    if (want.autoConfigure)
        connected = want.connected ? toGlm(want.connected->objectPose(otherCom).invXform(anchorWorld.getOrigin()))
                                   : toGlm(anchorWorld.getOrigin());
    const glm::vec3 otherOffset = want.connected ? want.connected->centerOfMass() : glm::vec3(0.0f);
    const btTransform otherFrame(otherCom.getBasis().transpose() * anchorWorld.getBasis(),
                                 toBt(connected - otherOffset));
    constraint_ = std::make_unique<btConeTwistConstraint>(own, other, ownFrame, otherFrame);
    // Bullet's first swing span bounds the turn about the frame's z axis, the second about y.
    constraint_->setLimit(span(want.swingLimit.y), span(want.swingLimit.x), span(want.twistLimit));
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
