#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

namespace furrow {

class ColliderProxy;
class Log;
class RigidBody;
class VehicleRig;
class WheelCollider;
class WheelRaycaster;

// A rigid body's state in the physics world: the Bullet body, its compound shape made of its
// solid colliders, the sensors of its triggers and, with wheels, its vehicle. Bullet's frame is
// the centre of mass; the object's transform is that frame moved back by `centerOfMass`.
class BodyProxy {
public:
    BodyProxy(RigidBody& owner, btDiscreteDynamicsWorld& world, Log& log);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    btRigidBody& body() const { return *body_; }
    bool inWorld() const { return inWorld_; }
    bool isKinematic() const { return applied_.kinematic; }
    // The centre of mass Bullet's frame is built on.
    glm::vec3 centerOfMass() const { return builtCom_; }
    // The object's pose for a centre-of-mass pose.
    btTransform objectPose(const btTransform& com) const;
    const std::vector<ColliderProxy*>& colliders() const { return colliders_; }
    const std::vector<WheelCollider*>& wheels() const { return wheels_; }

    // The colliders and wheels that ride on this body, in their serial order.
    void setMembers(std::vector<ColliderProxy*> colliders, std::vector<WheelCollider*> wheels);
    // A member leaves at once, so that nothing refers to it afterwards.
    void dropCollider(ColliderProxy& collider);
    void dropWheel(WheelCollider& wheel);
    // Every member leaves with the body.
    void release();

    // The owner's settings into Bullet; a change of kind or of the centre of mass rebuilds.
    void applySettings();
    void rebuildIfNeeded();

    // Before a step: a transform moved by game code teleports a dynamic body and leads a
    // kinematic one; colliders moved on the body move in its shape.
    void pushPose();
    void trackColliderPoses();
    // Remembers the pose for interpolation; the wheels act.
    void beginStep(float dt);
    // After a step: the pose goes back to the transform, the sensors follow.
    void endStep();
    // Shows the pose between the last two steps; Bullet's own state stays exact.
    void showInterpolated(double fraction);
    // Back to simulating a body that came to rest.
    void wake();

private:
    struct Settings {
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.0f;
        bool useGravity = true;
        bool kinematic = false;
        glm::vec3 centerOfMass{0.0f};
        glm::vec3 inertia{0.0f};
        bool freezeRotation = false;
        bool operator==(const Settings&) const = default;
    };
    Settings wanted() const;
    void rebuild();
    void buildShape();
    void buildVehicle();
    void configure();
    void enterWorld();
    void leaveWorld();
    // The centre-of-mass frame as the object's transform gives it.
    btTransform comFromTransform() const;
    // Writes an object pose to the transform.
    void show(const btTransform& object);
    void placeMembers(const btTransform& com);

    RigidBody& owner_;
    btDiscreteDynamicsWorld& world_;
    Log& log_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<VehicleRig> vehicle_;
    std::vector<ColliderProxy*> colliders_;
    std::vector<WheelCollider*> wheels_;
    Settings applied_;
    glm::vec3 builtCom_{0.0f};
    mutable bool massReported_ = false;
    mutable bool inertiaReported_ = false;
    bool needsRebuild_ = true;
    bool inWorld_ = false;
    bool membersMoved_ = true;
    std::uint64_t seenVersion_ = ~std::uint64_t{0};
    // Object poses: at the start of the last step, and what the transform shows.
    btTransform previous_ = btTransform::getIdentity();
    btTransform shown_ = btTransform::getIdentity();
    btTransform placed_ = btTransform::getIdentity();
};

}  // namespace furrow
