#pragma once
#include <vector>

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletDynamicsCommon.h>

namespace furrow {

class ColliderProxy;

// The suspension rays of one vehicle: they stand on solid colliders and other bodies, never
// on sensors or on the vehicle's own body, and remember the collider of the last hit.
//
// A step's rays all go down near the vehicle: gather() walks the broadphase once for all of
// them, and each ray then tests what was gathered, in the order the broadphase walk would meet
// it (so that equal hits resolve alike), instead of walking the broadphase again.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    ColliderProxy* lastHit() const { return lastHit_; }

    // The rays to come lie within `low`..`high`, and nothing moves until scatter().
    void gather(const btVector3& low, const btVector3& high);
    void scatter() { gathered_ = false; }

private:
    struct Gatherer : btBroadphaseAabbCallback {
        explicit Gatherer(std::vector<btBroadphaseProxy*>& found) : found_(found) {}
        bool process(const btBroadphaseProxy* proxy) override;
        std::vector<btBroadphaseProxy*>& found_;
    };
    void castAmongGathered(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& hit) const;

    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
    ColliderProxy* lastHit_ = nullptr;
    bool gathered_ = false;
    std::vector<btBroadphaseProxy*> near_;
};

}  // namespace furrow
