#pragma once
#include <btBulletDynamicsCommon.h>

namespace furrow {

class ColliderProxy;

// Keeps the nearest hit of a ray test that refers to a collider, skipping what the options
// exclude: sensors, bodies' colliders, one collision object, and colliders the ray starts inside.
class FirstRayHit : public btCollisionWorld::RayResultCallback {
public:
    struct Options {
        bool sensors = true;
        // Colliders that rigid bodies carry.
        bool bodies = true;
        bool skipEnclosing = true;
        const btCollisionObject* ignore = nullptr;
    };

    FirstRayHit(const btVector3& from, const btVector3& to, Options options);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    ColliderProxy* collider() const { return collider_; }
    const btCollisionObject* object() const { return m_collisionObject; }
    const btVector3& point() const { return point_; }
    const btVector3& normal() const { return normal_; }
    btScalar fraction() const { return m_closestHitFraction; }

private:
    btVector3 from_, to_;
    Options options_;
    ColliderProxy* collider_ = nullptr;
    btVector3 point_{0, 0, 0};
    btVector3 normal_{0, 0, 0};
};

}  // namespace furrow
