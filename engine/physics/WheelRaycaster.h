#pragma once
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletDynamicsCommon.h>

namespace furrow {

class ColliderProxy;

// The suspension rays of one vehicle: they stand on solid colliders and other bodies, never
// on sensors or on the vehicle's own body, and remember the collider of the last hit.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    ColliderProxy* lastHit() const { return lastHit_; }

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
    ColliderProxy* lastHit_ = nullptr;
};

}  // namespace furrow
