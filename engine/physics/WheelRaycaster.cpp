/*
 * Answers a vehicle's suspension rays, either from a set of broadphase proxies gathered beforehand
 * or by a full ray test of the world. Both ways feed the same FirstRayHit, so its filter and
 * choice of hit apply alike. The gathered proxies are borrowed pointers, good only between
 * gather() and scatter().
 */
#include "engine/physics/WheelRaycaster.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/FirstRayHit.h"

namespace furrow {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    FirstRayHit hit(from, to, {.sensors = false, .skipEnclosing = false, .ignore = &chassis_});
    if (gathered_) {
        castAmongGathered(from, to, hit);
    } else {
        world_.rayTest(from, to, hit);
    }
    // Stored before the early return, so a miss also clears the collider of the ray before.
    lastHit_ = hit.collider();
    if (!lastHit_) return nullptr;
    result.m_hitPointInWorld = hit.point();
    result.m_hitNormalInWorld = hit.normal().normalized();
    result.m_distFraction = hit.fraction();
    return const_cast<btCollisionObject*>(hit.object());
}

void WheelRaycaster::gather(const btVector3& low, const btVector3& high) {
    near_.clear();
    Gatherer gatherer(near_);
    world_.getBroadphase()->aabbTest(low, high, gatherer);
    gathered_ = true;
}

bool WheelRaycaster::Gatherer::process(const btBroadphaseProxy* proxy) {
    found_.push_back(const_cast<btBroadphaseProxy*>(proxy));
    return true;
}

// What btCollisionWorld::rayTest does for each object the broadphase walk meets.
void WheelRaycaster::castAmongGathered(const btVector3& from, const btVector3& to,
                                       btCollisionWorld::RayResultCallback& hit) const {
    btTransform fromPose = btTransform::getIdentity(), toPose = btTransform::getIdentity();
    fromPose.setOrigin(from);
    toPose.setOrigin(to);
    for (btBroadphaseProxy* proxy : near_) {
        // Nothing can be nearer than a hit at the ray's start.
        if (hit.m_closestHitFraction == btScalar(0)) return;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!hit.needsCollision(object->getBroadphaseHandle())) continue;
        // A ray that misses the bounds misses the shape: the walk would not have met it.
        btScalar fraction = hit.m_closestHitFraction;
        // btRayAabb reads the fraction as the farthest distance of interest and overwrites it with
        // the entry into the bounds, hence the copy. With a hit at 0.4, bounds first entered at
        // 0.6 are skipped.
        btVector3 normal;
        if (!btRayAabb(from, to, proxy->m_aabbMin, proxy->m_aabbMax, fraction, normal)) continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), hit);
    }
}

}  // namespace furrow
