/*
 * Keeps a Bullet world in line with the scene's components. Components join and leave through add
 * and remove, which mark the hierarchy as changed where ownership may shift; settle later assigns
 * colliders and wheels to bodies. A fixed step runs settle, pushPoses, the simulation, the pose
 * return and the trigger report in that order, and a ray cast runs the first two. The component
 * lists hold plain pointers, so a component must be removed before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BoundsQuery.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/FirstRayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WheelCollider.h"

namespace furrow {

// bullet_ is declared before triggers_, so it exists when the tracker takes its dynamics world and
// outlives the tracker.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      bullet_(std::make_unique<BulletWorld>(kGravity)),
      triggers_(std::make_unique<TriggerTracker>(bullet_->dynamics())) {}

PhysicsWorld::~PhysicsWorld() {
    // The scene normally goes first; whatever is left is cut loose before Bullet goes.
    for (CharacterJoint* j : joints_) {
        // Joints go first, while the body proxies and the Bullet world still exist.
        j->dissolve(bullet_->dynamics());
        j->world_ = nullptr;
    }
    for (WheelCollider* w : wheels_) w->world_ = nullptr;
    for (RigidBody* b : bodies_) {
        b->proxy_.reset();
        // With world_ null, the body's later onDisable does nothing.
        b->world_ = nullptr;
    }
    for (Collider* c : colliders_) {
        c->proxy_.reset();
        c->world_ = nullptr;
    }
}

size_t PhysicsWorld::touchingPairs() const { return triggers_->pairCount(); }

// Bullet's caches keep the shape of what came before; a world left empty (a scene load) starts
// afresh, so a scene runs the same however often it is loaded.
void PhysicsWorld::renewIfEmpty() {
    if (!used_ || !bodies_.empty() || !colliders_.empty() || !wheels_.empty() || !joints_.empty()) return;
    // The tracker refers to the old dynamics world, so it goes before that world is replaced.
    triggers_.reset();
    bullet_ = std::make_unique<BulletWorld>(kGravity);
    triggers_ = std::make_unique<TriggerTracker>(bullet_->dynamics());
    used_ = false;
}

void PhysicsWorld::add(RigidBody& body) {
    renewIfEmpty();
    used_ = true;
    body.world_ = this;
    body.proxy_ = std::make_unique<BodyProxy>(body, bullet_->dynamics(), engine_.log());
    bodies_.push_back(&body);
    // The next settle walks the hierarchy and hands the body its colliders and wheels.
    hierarchyDirty_ = true;
}

void PhysicsWorld::remove(RigidBody& body) {
    BodyProxy* proxy = body.proxy_.get();
    // Joints are dissolved and contacts forgotten while the proxy still exists. The joints stay in
    // joints_, so settle keeps visiting them.
    for (CharacterJoint* j : joints_)
        if (j->uses(*proxy)) j->dissolve(bullet_->dynamics());
    for (ColliderProxy* c : proxy->colliders()) triggers_->forget(*c);
    body.proxy_.reset();
    body.world_ = nullptr;
    std::erase(bodies_, &body);
    // Its colliders may now belong to a body further up, or to none.
    hierarchyDirty_ = true;
}

void PhysicsWorld::add(Collider& collider) {
    renewIfEmpty();
    used_ = true;
    collider.world_ = this;
    collider.serial_ = ++nextSerial_;
    collider.proxy_ = std::make_unique<ColliderProxy>(collider, bullet_->dynamics());
    colliders_.push_back(&collider);
    hierarchyDirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    // The tracker's pairs hold proxy pointers, so they are dropped before the proxy is; no exit is
    // reported for them.
    triggers_->forget(proxy);
    if (BodyProxy* body = proxy.body()) body->dropCollider(proxy);
    collider.proxy_.reset();
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
}

void PhysicsWorld::add(WheelCollider& wheel) {
    renewIfEmpty();
    used_ = true;
    wheel.world_ = this;
    wheels_.push_back(&wheel);
    hierarchyDirty_ = true;
}

void PhysicsWorld::remove(WheelCollider& wheel) {
    for (RigidBody* b : bodies_) {
        const auto& wheels = b->proxy_->wheels();
        if (std::find(wheels.begin(), wheels.end(), &wheel) != wheels.end()) b->proxy_->dropWheel(wheel);
    }
    wheel.world_ = nullptr;
    std::erase(wheels_, &wheel);
}

void PhysicsWorld::add(CharacterJoint& joint) {
    renewIfEmpty();
    used_ = true;
    joint.world_ = this;
    joints_.push_back(&joint);
}

void PhysicsWorld::remove(CharacterJoint& joint) {
    joint.dissolve(bullet_->dynamics());
    joint.world_ = nullptr;
    std::erase(joints_, &joint);
}

// Climbs from the object itself towards the root and returns the first body that is in this world.
// A disabled body has a null world_, so it is passed over and its colliders can go to a body above
// it.
RigidBody* PhysicsWorld::ownerOf(const GameObject& object) const {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* body = dynamic_cast<RigidBody*>(c.get()); body && body->world_ == this) return body;
    return nullptr;
}

// Groups colliders and wheels by owner, in lists parallel to bodies_, then hands each body its
// complete lists. A body that lost its last collider or wheel gets an empty list in its place.
void PhysicsWorld::assignOwners() {
    std::unordered_map<const RigidBody*, size_t> index;
    for (size_t i = 0; i < bodies_.size(); ++i) index[bodies_[i]] = i;
    std::vector<std::vector<ColliderProxy*>> colliders(bodies_.size());
    std::vector<std::vector<WheelCollider*>> wheels(bodies_.size());
    for (Collider* c : colliders_) {
        ColliderProxy& proxy = *c->proxy_;
        RigidBody* owner = c->alwaysStatic() ? nullptr : ownerOf(c->gameObject());
        BodyProxy* body = owner ? owner->proxy_.get() : nullptr;
        // With an owner, moved means a different body than before; without one, it means the
        // collider was not static yet. A collider that keeps its owner keeps its contacts.
        const bool moved = body ? proxy.body() != body : proxy.role() != ColliderProxy::Role::Static;
        // A collider that changes owner starts afresh: its contacts end without a report.
        if (moved) triggers_->forget(proxy);
        if (body) {
            colliders[index[owner]].push_back(&proxy);
        } else if (moved) {
            proxy.makeStatic();
        }
    }
    for (WheelCollider* w : wheels_)
        if (RigidBody* owner = ownerOf(w->gameObject())) wheels[index[owner]].push_back(w);
    for (size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i]->proxy_->setMembers(std::move(colliders[i]), std::move(wheels[i]));
}

// Members are assigned before settings are applied and bodies rebuilt, and joints settle last,
// once each body has had its rebuild. Only the ownership pass depends on the dirty flag.
void PhysicsWorld::settle() {
    if (hierarchyDirty_) {
        hierarchyDirty_ = false;
        assignOwners();
    }
    for (RigidBody* b : bodies_) b->proxy_->applySettings();
    for (RigidBody* b : bodies_) b->proxy_->rebuildIfNeeded();
    for (CharacterJoint* j : joints_) j->settle(bullet_->dynamics());
}

void PhysicsWorld::pushPoses() {
    for (RigidBody* b : bodies_) {
        b->proxy_->pushPose();
        b->proxy_->trackColliderPoses();
    }
    // Static colliders watch their transforms: only those that moved are looked at.
    for (Transform* t : engine_.world().takeMoved()) {
        for (const auto& component : t->gameObject().components()) {
            auto* c = dynamic_cast<Collider*>(component.get());
            if (!c || c->world_ != this || !c->proxy_) continue;
            ColliderProxy& moved = *c->proxy_;
            if (moved.role() != ColliderProxy::Role::Static || !moved.transformMoved()) continue;
            // followTransform changes the pose that wakeBodiesAt reads, so the old place must be
            // handled before it and the new one after.
            wakeBodiesAt(moved);  // where it stood
            moved.followTransform();
            wakeBodiesAt(moved);  // where it stands
        }
    }
}

// Bullet leaves a resting body resting when a static collider moves; one that moved away from
// it, or into it, must wake it.
void PhysicsWorld::wakeBodiesAt(const ColliderProxy& moved) {
    btVector3 low, high;
    moved.shape().getAabb(moved.object().getWorldTransform(), low, high);
    // A resting body may sit a collision margin away from the surface, so the bounds grow by it on
    // both sides: a margin of 0.04 widens them by 0.08 along each axis.
    const btVector3 reach(moved.shape().getMargin(), moved.shape().getMargin(), moved.shape().getMargin());
    std::vector<ColliderProxy*> near;
    BoundsQuery query(near);
    bullet_->dynamics().getBroadphase()->aabbTest(low - reach, high + reach, query);
    for (ColliderProxy* c : near)
        if (BodyProxy* body = c->body()) body->wake();
}

void PhysicsWorld::fixedStep(float dt) {
    settle();
    pushPoses();
    for (RigidBody* b : bodies_) b->proxy_->beginStep(dt);
    bullet_->step(dt);
    for (RigidBody* b : bodies_) b->proxy_->endStep();
    // The tracker has stored the new pairs before a handler runs, so a handler that removes a
    // collider edits those pairs, not the event list being walked.
    deliver(triggers_->update(bodies_));
}

void PhysicsWorld::deliver(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        // A handler may have taken either collider out of the world: its contacts end silently.
        if (!e.a->proxy_ || !e.b->proxy_) continue;
        tell(*e.a, *e.b, e.enter);
        if (!e.a->proxy_ || !e.b->proxy_) continue;
        tell(*e.b, *e.a, e.enter);
    }
}

void PhysicsWorld::tell(Collider& self, Collider& other, bool enter) {
    auto notify = [&](GameObject& object) {
        // Index loop: a handler may add components.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            if (enter) {
                c.onTriggerEnter(other);
            } else {
                c.onTriggerExit(other);
            }
        }
    };
    GameObject& own = self.gameObject();
    RigidBody* body = self.attachedRigidbody();
    notify(own);
    // Without the object check, a collider on the body's own object would be reported there twice.
    if (body && &body->gameObject() != &own) notify(body->gameObject());
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance) {
    return firstHit(origin, direction, maxDistance, false);
}

std::optional<RaycastHit> PhysicsWorld::raycastScenery(const glm::vec3& origin, const glm::vec3& direction,
                                                       float maxDistance) {
    return firstHit(origin, direction, maxDistance, true);
}

std::optional<RaycastHit> PhysicsWorld::firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 bool scenery) {
    FirstRayHit::Options options;
    options.sensors = options.bodies = !scenery;
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, and a zero direction must not reach the division
    // below.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    // Transforms changed since the last step reach Bullet here, so a cast between steps meets
    // colliders where they stand now.
    settle();
    pushPoses();
    const btVector3 from = bullet::toBt(origin);
    // Dividing by the length makes maxDistance count in world units: direction (0, -2, 0) with 10
    // ends 10 units below the origin.
    const btVector3 to = bullet::toBt(origin + direction / length * maxDistance);
    FirstRayHit hit(from, to, options);
    bullet_->dynamics().rayTest(from, to, hit);
    if (!hit.collider()) return std::nullopt;
    Collider& c = hit.collider()->collider();
    // The ray is maxDistance long, so the fraction converts directly: 0.25 of a 10-unit ray is a
    // distance of 2.5.
    return RaycastHit{bullet::toGlm(hit.point()),
                      bullet::toGlm(hit.normal().normalized()),
                      hit.fraction() * maxDistance,
                      &c,
                      &c.gameObject(),
                      c.gameObject().tag()};
}

}  // namespace furrow
