#pragma once
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace furrow {

class ColliderProxy;

// Collects the colliders whose broadphase bounds overlap a box: colliders with an object of their
// own, and the solid colliders of each body met.
class BoundsQuery : public btBroadphaseAabbCallback {
public:
    explicit BoundsQuery(std::vector<ColliderProxy*>& found) : found_(found) {}
    bool process(const btBroadphaseProxy* proxy) override;

private:
    std::vector<ColliderProxy*>& found_;
};

}  // namespace furrow
