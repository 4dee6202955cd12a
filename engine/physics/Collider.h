#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btCollisionShape;

namespace furrow {

class ColliderProxy;
class PhysicsWorld;
class RigidBody;

// A collision volume on a scene object. Under a RigidBody (on the object or the nearest
// ancestor that has one) it is part of that body's shape; otherwise it is static and follows its
// object when the object moves. A trigger takes part in no collision: it reports the colliders
// that start and stop touching it (onTriggerEnter / onTriggerExit) whenever one of the two
// belongs to a body. Shape settings take effect when the collider joins the world (on enable).
//
// `layer` names the collider's contact layer. One rule: colliders on "Hitch" (hitch points,
// hitch triggers, towing points) report contacts only with colliders on "Hitch", so a vehicle's
// hitch point never counts as a second touch of a field, a plant or a loading point. Layers
// filter trigger contacts only; solid colliders collide whatever their layer.
class Collider : public Component {
public:
    static constexpr const char* kDefaultLayer = "Default";
    static constexpr const char* kHitchLayer = "Hitch";

    bool isTrigger = false;
    // The shape's centre in the object's own space.
    glm::vec3 center{0.0f};
    std::string layer = kDefaultLayer;

    Collider();
    ~Collider() override;

    // The body this collider moves with, or null when it is static.
    RigidBody* attachedRigidbody() const;
    // Whether contacts between this collider and `other` are reported, by their layers.
    bool pairsWith(const Collider& other) const;

    void onEnable() override;
    void onDisable() override;
    void onTransformParentChanged() override;

    // The Bullet shape for the current settings, sized by the object's world scale.
    virtual std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) = 0;
    // Whether a point, given from the shape's origin along the object's axes in world units,
    // lies inside the shape.
    virtual bool encloses(const glm::vec3& point, const glm::vec3& scale) const = 0;
    // Where the Bullet shape's own origin lies in the object's space.
    virtual glm::vec3 shapeOrigin() const { return center; }
    // Ground stays static even under a body.
    virtual bool alwaysStatic() const { return false; }

    // Engine side: the collider's state in the physics world, null while outside it.
    ColliderProxy* proxy() const { return proxy_.get(); }
    std::uint64_t serial() const { return serial_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<ColliderProxy> proxy_;
    std::uint64_t serial_ = 0;
};

}  // namespace furrow
