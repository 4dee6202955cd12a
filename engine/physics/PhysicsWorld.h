#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/RaycastHit.h"

namespace furrow {

class BulletWorld;
class CharacterJoint;
class Collider;
class ColliderProxy;
class Engine;
class GameObject;
class RigidBody;
class TriggerTracker;
class WheelCollider;
struct TriggerEvent;

// The scene's physics, on Bullet: rigid bodies, colliders, wheels, triggers, ray casts and
// joints. It steps at exactly the engine's fixed step. Before a step it mirrors what game code
// moved (a moved body is teleported, a kinematic one led, a static collider moved); after it,
// the bodies' poses go back to their transforms and the trigger contacts that began and ended
// are reported to both sides: to each collider's object and, when another, its body's object.
class PhysicsWorld : public EngineSystem, public PhysicsQueries {
public:
    static constexpr float kGravity = -9.81f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;

    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) override;
    std::optional<RaycastHit> raycastScenery(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance) override;

    // The physics components join and leave through these.
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);
    void add(CharacterJoint& joint);
    void remove(CharacterJoint& joint);
    // Something was re-parented: colliders and wheels may ride on another body now.
    void hierarchyChanged() { hierarchyDirty_ = true; }
    // Applies what joined, left or changed since the last step.
    void settle();

    // How many pairs of colliders touch that report contacts.
    size_t touchingPairs() const;

private:
    // `scenery`: solid colliders that no body carries, else every collider, triggers included.
    std::optional<RaycastHit> firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       bool scenery);
    void renewIfEmpty();
    void assignOwners();
    RigidBody* ownerOf(const GameObject& object) const;
    void pushPoses();
    void wakeBodiesAt(const ColliderProxy& moved);
    void deliver(const std::vector<TriggerEvent>& events);
    void tell(Collider& self, Collider& other, bool enter);

    Engine& engine_;
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<TriggerTracker> triggers_;
    // In the order they joined, which is the order of every pass over them.
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<WheelCollider*> wheels_;
    std::vector<CharacterJoint*> joints_;
    bool hierarchyDirty_ = false;
    bool used_ = false;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace furrow
