#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class BodyProxy;
class PhysicsWorld;

// A simulated body. Its shape is made of the colliders on its object and on its children, down
// to the next object with a RigidBody of its own. The settings are read at every physics step,
// so game code changes them directly; `isKinematic` holds the body where it is, at rest,
// following its transform (moving the transform moves it).
class RigidBody : public Component {
public:
    static void describe(ComponentRegistry& registry);

    float mass = 1.0f;
    float drag = 0.0f;  // linear damping: the share of speed lost per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 centerOfMass{0.0f};  // in the object's local space
    // The moments of inertia about the centre of mass along the object's axes, kg m^2; zero: those
    // of a box round its colliders, as heavy as the body.
    glm::vec3 inertiaTensor{0.0f};
    bool freezeRotation = false;

    enum class ForceMode { Force, Impulse };

    RigidBody();
    ~RigidBody() override;

    // World-space velocity in units per second, and angular velocity in radians per second.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    // A force (newtons, for the next step) or an impulse (newton-seconds, at once) at the centre of mass.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // True once the body has come to rest and the simulation has stopped moving it.
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;
    void onTransformParentChanged() override;
    // Shows the body between its last two physics steps, so motion stays smooth at any frame rate.
    void update() override;

    // Engine side: the body's state in the physics world, null while outside it.
    BodyProxy* proxy() const { return proxy_.get(); }

private:
    friend class PhysicsWorld;
    // The proxy, made ready when the world has pending changes.
    BodyProxy* settledProxy() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace furrow
