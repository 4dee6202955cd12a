/*
 * Moves a collider between its roles in the Bullet world and keeps its collision object posed. A
 * change of role in makeStatic or joinBody first passes through leave, so no transform watch or
 * world entry of the old role stays behind. Afterwards followTransform updates a static object
 * from its transform, while placeOn poses one that belongs to a body. fromHit goes the other way,
 * from a Bullet object back to the proxy, through the user pointers set in the constructor.
 */
#include "engine/physics/ColliderProxy.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"

namespace furrow {

using bullet::toBt;
using bullet::toGlm;

// The initializers depend on the member order in the header: scale_ has to come before shape_,
// which is built from it. The absolute value keeps a mirrored object from giving negative sizes.
ColliderProxy::ColliderProxy(Collider& collider, btCollisionWorld& world)
    : collider_(collider),
      world_(world),
      scale_(glm::abs(collider.transform().lossyScale())),
      shape_(collider.createShape(scale_)),
      object_(std::make_unique<btCollisionObject>()),
      trigger_(collider.isTrigger) {
    // A hit on a body names a child shape, not this object, so the shape carries the pointer too.
    shape_->setUserPointer(this);
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(this);
    object_->setUserIndex(groups::kColliderObject);
    if (trigger_) object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

ColliderProxy::~ColliderProxy() { leave(); }

std::uint64_t ColliderProxy::serial() const { return collider_.serial(); }

void ColliderProxy::enterWorld(int group, int mask) {
    if (inWorld_) return;
    // Sleeping objects are skipped by Bullet's per-step bounds update; we update them ourselves
    // when they move.
    object_->forceActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(object_.get(), group, mask);
    inWorld_ = true;
}

void ColliderProxy::makeStatic() {
    if (role_ == Role::Static) return;
    leave();
    role_ = Role::Static;
    collider_.transform().watch();
    object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    // The pose is set before entering the world because Bullet computes an object's bounds when it
    // is added.
    object_->setWorldTransform(transformPose());
    markSeen();
    if (trigger_) {
        // With a mask of 0, Bullet's group filter pairs the sensor with nothing.
        enterWorld(groups::kSensor, 0);
    } else {
        enterWorld(groups::kStatic, groups::kStaticMask);
    }
}

void ColliderProxy::joinBody(BodyProxy& body, const btTransform& local) {
    const Role role = trigger_ ? Role::Sensor : Role::Solid;
    if (role_ != role || body_ != &body) {
        leave();
        role_ = role;
        body_ = &body;
        object_->setCollisionFlags(object_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
        if (trigger_) enterWorld(groups::kSensor, 0);
    }
    // Refreshed even when role and body are unchanged, as the collider may sit elsewhere on the
    // same body.
    local_ = local;
}

void ColliderProxy::leave() {
    // Reads the old role, so it must run before the reset below; it balances the watch in
    // makeStatic.
    if (role_ == Role::Static) collider_.transform().unwatch();
    if (inWorld_) world_.removeCollisionObject(object_.get());
    inWorld_ = false;
    role_ = Role::Outside;
    body_ = nullptr;
}

btTransform ColliderProxy::transformPose() const {
    const Transform& t = collider_.transform();
    return toBt(t.transformPoint(collider_.shapeOrigin()), t.rotation());
}

bool ColliderProxy::transformMoved() const { return collider_.transform().worldVersion() != seenVersion_; }

void ColliderProxy::markSeen() {
    (void)collider_.transform().position();  // a fresh pose: the next change will show in the version
    seenVersion_ = collider_.transform().worldVersion();
}

void ColliderProxy::followTransform() {
    if (role_ != Role::Static || !transformMoved()) return;
    object_->setWorldTransform(transformPose());
    markSeen();
    world_.updateSingleAabb(object_.get());
}

void ColliderProxy::placeOn(const btTransform& bodyPose) {
    object_->setWorldTransform(bodyPose * local_);
    // A solid collider's object is not in the world, so it has a pose to update but no broadphase
    // bounds.
    if (inWorld_) world_.updateSingleAabb(object_.get());
}

bool ColliderProxy::contains(const btVector3& point) const {
    // invXform removes position and rotation but not scale, so the scale the shape was built with
    // goes along.
    return collider_.encloses(toGlm(object_->getWorldTransform().invXform(point)), scale_);
}

ColliderProxy* ColliderProxy::fromHit(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == groups::kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer());
    if (object->getUserIndex() != groups::kBodyObject) return nullptr;
    // The cast relies on an object marked kBodyObject having a compound as its shape.
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderProxy*>(compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace furrow
