/*
 * Keeps one Bullet rigid body in step with a RigidBody, its transform, its colliders and its
 * wheels. Changed members or settings either adjust the body in place or mark it for rebuild(),
 * which takes it out of the world, remakes shape and vehicle and puts it back. Around a step,
 * pushPose and trackColliderPoses carry game code's moves into Bullet, beginStep notes the
 * starting pose, and endStep and showInterpolated write the result to the transform. seenVersion_
 * ties these together: it tells a move by game code from one written here.
 */
#include "engine/physics/BodyProxy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleRig.h"
#include "engine/physics/WheelRaycaster.h"

namespace furrow {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Below these speeds for two seconds a body sleeps (Bullet's defaults suit far larger units).
constexpr btScalar kSleepLinear = 0.02f;
constexpr btScalar kSleepAngular = 0.02f;
// How far a collider may drift on its body, in units or quaternion terms, before the shape follows.
constexpr btScalar kPoseTolerance = 1e-5f;

// The dot product is taken without its sign because q and -q are the same rotation. It is flat
// near 1, so a turn of up to about half a degree still counts as the same pose.
bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance2(b.getOrigin()) <= kPoseTolerance * kPoseTolerance &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) <= kPoseTolerance;
}

}  // namespace

// The body starts outside the world with an empty shape and joins it in rebuild(). It gets no
// motion state: poses are read from and written to it directly. compound_ must exist before body_,
// which takes its address.
BodyProxy::BodyProxy(RigidBody& owner, btDiscreteDynamicsWorld& world, Log& log)
    : owner_(owner),
      world_(world),
      log_(log),
      compound_(std::make_unique<btCompoundShape>()),
      body_(std::make_unique<btRigidBody>(1.0f, nullptr, compound_.get())) {
    body_->setUserPointer(this);
    body_->setUserIndex(groups::kBodyObject);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
    applied_ = wanted();
}

BodyProxy::~BodyProxy() {
    // Out of the world first, while the shapes the body points to are still whole.
    leaveWorld();
    release();
}

BodyProxy::Settings BodyProxy::wanted() const {
    Settings s{owner_.mass,        owner_.drag,         owner_.angularDrag,   owner_.useGravity,
               owner_.isKinematic, owner_.centerOfMass, owner_.inertiaTensor, owner_.freezeRotation};
    // Written as a negation so that NaN is refused too. A mass of 0 would make the body static in
    // Bullet. The flag limits the message to one per proxy, since applySettings calls this each
    // time.
    if (!(s.mass > 0.0f)) {
        if (!massReported_)
            log_.write("RigidBody of " + owner_.gameObject().path() + ": mass must be above 0, got " +
                       std::to_string(s.mass) + "; using 1");
        massReported_ = true;
        s.mass = 1.0f;
    }
    const glm::vec3& i = s.inertia;
    // All zeros means that configure() works the inertia out. A partly zero tensor such as (1, 0,
    // 1) is refused and falls back to the same.
    if (i != glm::vec3(0.0f) && !(i.x > 0.0f && i.y > 0.0f && i.z > 0.0f)) {
        if (!inertiaReported_)
            log_.write("RigidBody of " + owner_.gameObject().path() +
                       ": inertiaTensor must be above 0 on every axis; " + "using the colliders' box");
        inertiaReported_ = true;
        s.inertia = glm::vec3(0.0f);
    }
    return s;
}

// Bullet places a body by its centre of mass, the game by the object's origin. With a centre at
// (0, -0.5, 0) and no rotation, a body at height 2 belongs to an object at 2.5. builtCom_ is the
// centre the current shape was built around, which may lag behind the settings until the next
// rebuild.
btTransform BodyProxy::objectPose(const btTransform& com) const {
    return com * btTransform(btQuaternion::getIdentity(), -toBt(builtCom_));
}

btTransform BodyProxy::comFromTransform() const {
    const Transform& t = owner_.transform();
    return toBt(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), toBt(builtCom_));
}

void BodyProxy::setMembers(std::vector<ColliderProxy*> colliders, std::vector<WheelCollider*> wheels) {
    if (colliders == colliders_ && wheels == wheels_) return;
    colliders_ = std::move(colliders);
    wheels_ = std::move(wheels);
    // Only marked here, so several changes before rebuildIfNeeded() cost one rebuild.
    needsRebuild_ = true;
}

void BodyProxy::dropCollider(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    collider.leave();
    // Not left for later: the compound holds a plain pointer to the collider's shape, which may be
    // gone soon after this returns.
    if (inWorld_) rebuild();
}

void BodyProxy::dropWheel(WheelCollider& wheel) {
    std::erase(wheels_, &wheel);
    if (inWorld_) rebuild();
}

void BodyProxy::release() {
    vehicle_.reset();
    for (ColliderProxy* c : colliders_) c->leave();
    colliders_.clear();
    wheels_.clear();
}

void BodyProxy::applySettings() {
    const Settings want = wanted();
    if (want == applied_) return;
    // The centre of mass shifts every child pose, and the kinematic flag picks the collision mask
    // given on entering the world; neither can be changed in place. The other settings can,
    // through configure().
    const bool reshape = want.kinematic != applied_.kinematic || want.centerOfMass != applied_.centerOfMass;
    applied_ = want;
    if (reshape) {
        needsRebuild_ = true;
    } else if (inWorld_) {
        configure();
    }
}

void BodyProxy::rebuildIfNeeded() {
    if (needsRebuild_) rebuild();
}

void BodyProxy::rebuild() {
    // The object stays where it is: in the world that is Bullet's pose, else its transform.
    const btTransform object = inWorld_ ? objectPose(body_->getCenterOfMassTransform())
                                        : toBt(owner_.transform().position(), owner_.transform().rotation());
    // Read before configure(), which zeroes the motion of a kinematic body, and put back after the
    // new pose is set.
    const btVector3 velocity = body_->getLinearVelocity();
    const btVector3 spin = body_->getAngularVelocity();
    // On first entry the transform decides. Its version counts as seen, so pushPose does not move
    // the body there again, and both poses start equal, so nothing slides in.
    if (!inWorld_) {
        seenVersion_ = owner_.transform().worldVersion();
        previous_ = shown_ = object;
    }
    leaveWorld();
    // Must follow the objectPose call above, which needs the old centre; from here on conversions
    // use the new one.
    builtCom_ = applied_.centerOfMass;
    const btTransform com = object * btTransform(btQuaternion::getIdentity(), toBt(builtCom_));
    buildShape();
    configure();
    body_->setCenterOfMassTransform(com);
    body_->setLinearVelocity(applied_.kinematic ? btVector3(0, 0, 0) : velocity);
    body_->setAngularVelocity(applied_.kinematic ? btVector3(0, 0, 0) : spin);
    enterWorld();
    buildVehicle();
    placeMembers(com);
    needsRebuild_ = false;
    // Held, the body stays where the simulation has it; its transform, which showed it between
    // two steps, joins it there (unless game code has just moved it: the next step applies that).
    if (applied_.kinematic && owner_.transform().worldVersion() == seenVersion_) show(object);
}

void BodyProxy::buildShape() {
    // Poses relative to the body come from the transforms alone, which agree among themselves
    // even while the body's transform shows an interpolated pose.
    const btTransform toBody = comFromTransform().inverse();
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderProxy* c : colliders_) {
        const btTransform local = toBody * c->transformPose();
        c->markSeen();
        c->joinBody(*this, local);
        // Triggers join the body and move with it but stay out of the compound, so they add no
        // contact and no inertia.
        if (!c->isTrigger()) compound->addChildShape(local, &c->shape());
    }
    // The body is switched to the new compound before the old one is freed by the move below, so
    // it never points to a deleted shape.
    body_->setCollisionShape(compound.get());
    compound_ = std::move(compound);
    membersMoved_ = true;
}

void BodyProxy::buildVehicle() {
    // The rig was built on the raycaster, so it is destroyed first.
    vehicle_.reset();
    raycaster_.reset();
    if (wheels_.empty()) return;
    raycaster_ = std::make_unique<WheelRaycaster>(world_, *body_);
    vehicle_ = std::make_unique<VehicleRig>(*body_, *raycaster_, wheels_, comFromTransform());
}

void BodyProxy::configure() {
    const bool kinematic = applied_.kinematic;
    const btScalar mass = applied_.mass;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (applied_.inertia != glm::vec3(0.0f)) {
            inertia = toBt(applied_.inertia);
        } else if (compound_->getNumChildShapes() > 0) {
            // Taken over the compound, so buildShape() has to run before configure() in a rebuild.
            compound_->calculateLocalInertia(mass, inertia);
        } else {
            // A cube of side 1 has m/12 * (1 + 1) = m/6 about each axis: mass 12 gives 2.
            inertia.setValue(mass / 6, mass / 6, mass / 6);  // a unit cube's
        }
    }
    // Bullet marks a body of mass 0 as static here, so the collision flags have to be corrected
    // after this call.
    body_->setMassProps(kinematic ? 0 : mass, inertia);
    body_->updateInertiaTensor();
    // A kinematic body is moved, not static: it keeps its place among the moving bodies.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->setDamping(applied_.drag, applied_.angularDrag);
    // Without the flag, addRigidBody would overwrite the body's gravity with the world's. setFlags
    // replaces the whole set of flags.
    body_->setFlags(applied_.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(applied_.useGravity && !kinematic ? btVector3(0, PhysicsWorld::kGravity, 0) : btVector3(0, 0, 0));
    body_->setAngularFactor(applied_.freezeRotation ? 0 : 1);
    // The zero factor above keeps torques from turning the body but does not stop a spin it
    // already has.
    if (applied_.freezeRotation) body_->setAngularVelocity(btVector3(0, 0, 0));
    if (kinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    // A sleeping body would not react to its new settings. During a rebuild inWorld_ is false, and
    // enterWorld() wakes it instead.
    if (inWorld_) wake();
}

// The state is forced because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, and a
// body that stops being kinematic must be able to sleep again. Resetting the timer gives it the
// full time before it does.
void BodyProxy::wake() {
    if (applied_.kinematic) {
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0);
    }
}

void BodyProxy::enterWorld() {
    world_.addRigidBody(body_.get(), groups::kBody, applied_.kinematic ? groups::kKinematicMask : groups::kDynamicMask);
    inWorld_ = true;
    wake();
}

void BodyProxy::leaveWorld() {
    if (inWorld_) world_.removeRigidBody(body_.get());
    inWorld_ = false;
}

void BodyProxy::pushPose() {
    if (!inWorld_) return;
    const Transform& t = owner_.transform();
    // Equal versions mean that the last change was written by show() or has been pushed already.
    if (t.worldVersion() == seenVersion_) return;
    const btTransform com = comFromTransform();
    seenVersion_ = t.worldVersion();
    if (applied_.kinematic) {
        // Bullet turns the move into the kinematic body's velocity for this step.
        body_->setWorldTransform(com);
    } else {
        body_->setCenterOfMassTransform(com);
        // Both ends of the interpolation jump along, so a teleport is not drawn as a slide.
        previous_ = shown_ = objectPose(com);
        wake();
    }
    world_.updateSingleAabb(body_.get());
}

void BodyProxy::trackColliderPoses() {
    if (!inWorld_) return;
    bool any = false;
    for (ColliderProxy* c : colliders_) any |= c->transformMoved();
    if (!any) return;
    const btTransform toBody = comFromTransform().inverse();
    int child = 0;
    for (ColliderProxy* c : colliders_) {
        // Counted before the skip below, since children are numbered by the order in which
        // buildShape() added them: a box, a trigger and a sphere get 0, -1 and 1.
        const int index = c->isTrigger() ? -1 : child++;
        if (!c->transformMoved()) continue;
        const btTransform local = toBody * c->transformPose();
        c->markSeen();
        // A skipped change leaves the stored pose alone, so small drifts add up until one is
        // applied.
        if (samePose(local, c->local())) continue;
        c->setLocal(local);
        // Updates the compound's bounds but not the body's inertia, which is worked out in
        // configure().
        if (index >= 0) compound_->updateChildTransform(index, local, true);
        membersMoved_ = true;
    }
    if (membersMoved_) world_.updateSingleAabb(body_.get());
}

void BodyProxy::beginStep(float dt) {
    if (!inWorld_) return;
    previous_ = objectPose(body_->getCenterOfMassTransform());
    // The wheels push before Bullet integrates, as forces of the step would: a body at rest on
    // its wheels then reads zero velocity after the step (and may sleep).
    if (vehicle_) {
        vehicle_->applyInputs();
        vehicle_->updateAction(&world_, dt);
    }
}

void BodyProxy::endStep() {
    if (!inWorld_) return;
    const btTransform& com = body_->getCenterOfMassTransform();
    // A kinematic body's transform belongs to game code and is not written back after a step.
    if (!applied_.kinematic) show(objectPose(com));
    // The exact comparison spares the colliders of a body that has not moved at all.
    if (membersMoved_ || !(com == placed_)) placeMembers(com);
}

void BodyProxy::showInterpolated(double fraction) {
    // A transform moved by game code since the last step waits for that step to teleport the body.
    if (!inWorld_ || applied_.kinematic || owner_.transform().worldVersion() != seenVersion_) return;
    const btTransform current = objectPose(body_->getCenterOfMassTransform());
    // A fraction of 0.25 between heights 2 and 1 shows 1.75. Only the transform gets this pose;
    // the body keeps its own.
    const btScalar f = static_cast<btScalar>(std::clamp(fraction, 0.0, 1.0));
    show(btTransform(previous_.getRotation().slerp(current.getRotation(), f),
                     previous_.getOrigin().lerp(current.getOrigin(), f)));
}

void BodyProxy::show(const btTransform& object) {
    if (object == shown_) return;
    Transform& t = owner_.transform();
    t.setPosition(toGlm(object.getOrigin()));
    t.setRotation(toGlm(object.getRotation()));
    (void)t.position();  // fresh, so that a later move by game code shows in the version
    // Marks the write as our own. Otherwise pushPose would take an interpolated pose for a move by
    // game code and set the body back to it.
    seenVersion_ = t.worldVersion();
    shown_ = object;
}

void BodyProxy::placeMembers(const btTransform& com) {
    for (ColliderProxy* c : colliders_) c->placeOn(com);
    placed_ = com;
    membersMoved_ = false;
}

}  // namespace furrow
