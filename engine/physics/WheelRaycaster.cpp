#include "engine/physics/WheelRaycaster.h"

#include "engine/physics/FirstRayHit.h"

namespace furrow {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    FirstRayHit hit(from, to, {.sensors = false, .skipEnclosing = false, .ignore = &chassis_});
    world_.rayTest(from, to, hit);
    lastHit_ = hit.collider();
    if (!lastHit_) return nullptr;
    result.m_hitPointInWorld = hit.point();
    result.m_hitNormalInWorld = hit.normal().normalized();
    result.m_distFraction = hit.fraction();
    return const_cast<btCollisionObject*>(hit.object());
}

}  // namespace furrow
