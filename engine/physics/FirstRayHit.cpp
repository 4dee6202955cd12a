/*
 * Filters a Bullet ray test in two stages. Proxies are screened by object and collision group
 * before their shapes are tested; then a reported hit must belong to a collider, be nearer than
 * the best so far and, if asked, not enclose the ray's start. The getters read the last accepted
 * hit.
 */
#include "engine/physics/FirstRayHit.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionGroups.h"

namespace furrow {

FirstRayHit::FirstRayHit(const btVector3& from, const btVector3& to, Options options)
    : from_(from), to_(to), options_(options) {}

bool FirstRayHit::needsCollision(btBroadphaseProxy* proxy) const {
    if (proxy->m_clientObject == options_.ignore) return false;
    if (!options_.sensors && (proxy->m_collisionFilterGroup & groups::kSensor) != 0) return false;
    return options_.bodies || (proxy->m_collisionFilterGroup & groups::kBody) == 0;
}

btScalar FirstRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // A compound's child is named by the index its ray test passes along as the "triangle".
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* hit = ColliderProxy::fromHit(result.m_collisionObject, child);
    if (!hit || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // The fraction stays as it was, so colliders behind the enclosing one can still be hit.
    if (options_.skipEnclosing && hit->contains(from_)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider_ = hit;
    normal_ = normalInWorldSpace ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Fraction 0.25 of a ray from y 10 to y 2 gives y 8.
    point_ = from_.lerp(to_, result.m_hitFraction);
    return m_closestHitFraction;
}

}  // namespace furrow
