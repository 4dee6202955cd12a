#pragma once
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

namespace furrow {

class BodyProxy;
class Collider;

// A collider's state in the physics world: its Bullet shape and a collision object of its own.
// A static collider's object stands in the world by itself; a trigger riding on a body is a
// sensor object that follows the body; a solid collider of a body is a child of the body's
// compound shape, and its object only stands in for it in contact tests.
class ColliderProxy {
public:
    enum class Role { Outside, Static, Solid, Sensor };

    ColliderProxy(Collider& collider, btCollisionWorld& world);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    Collider& collider() const { return collider_; }
    btCollisionShape& shape() const { return *shape_; }
    btCollisionObject& object() const { return *object_; }
    Role role() const { return role_; }
    BodyProxy* body() const { return body_; }
    bool isTrigger() const { return trigger_; }
    std::uint64_t serial() const;

    // Stands in the world by itself at its transform.
    void makeStatic();
    // Rides on `body` at `local` (its pose in the body's centre-of-mass frame).
    void joinBody(BodyProxy& body, const btTransform& local);
    void leave();

    // The shape's world pose as the collider's transform gives it now.
    btTransform transformPose() const;
    bool transformMoved() const;
    void markSeen();
    // Static: mirrors a transform that moved.
    void followTransform();

    const btTransform& local() const { return local_; }
    void setLocal(const btTransform& local) { local_ = local; }
    // Moves the object to where it rides on a body whose centre of mass stands at `bodyPose`.
    void placeOn(const btTransform& bodyPose);

    // Whether a world point lies inside the shape as it stands in the world.
    bool contains(const btVector3& point) const;

    // The collider a Bullet hit refers to: a collider's own object, or a child of a body's
    // compound (`childIndex`).
    static ColliderProxy* fromHit(const btCollisionObject* object, int childIndex);

private:
    void enterWorld(int group, int mask);

    Collider& collider_;
    btCollisionWorld& world_;
    glm::vec3 scale_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    bool trigger_;
    Role role_ = Role::Outside;
    bool inWorld_ = false;
    BodyProxy* body_ = nullptr;
    btTransform local_ = btTransform::getIdentity();
    std::uint64_t seenVersion_ = ~std::uint64_t{0};
};

}  // namespace furrow
