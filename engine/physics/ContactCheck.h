#pragma once
#include <btBulletDynamicsCommon.h>

namespace furrow {

// Notes whether a contact test found the two shapes touching or overlapping.
class ContactCheck : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) touching_ = true;
        return 0;
    }
    bool touching() const { return touching_; }

private:
    bool touching_ = false;
};

}  // namespace furrow
