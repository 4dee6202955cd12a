#pragma once
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/TriggerEvent.h"

namespace furrow {

class ColliderProxy;
class RigidBody;

// Finds which colliders touch, for the pairs that report contacts: at least one of the two is a
// trigger, at least one rides on a body, and their layers pair (Collider::pairsWith). Only the
// bodies' colliders look for partners (in the broadphase, then by an exact test), so static
// triggers cost nothing while nothing comes near.
class TriggerTracker {
public:
    explicit TriggerTracker(btCollisionWorld& world) : world_(world) {}

    // The pairs that began and ended touching since the last call: the ended ones first, each
    // group in a fixed order (bodies, then their colliders, then partners, by their serials).
    std::vector<TriggerEvent> update(const std::vector<RigidBody*>& bodies);
    // Ends a collider's pairs without a report (it left the world or changed its owner).
    void forget(const ColliderProxy& collider);
    size_t pairCount() const { return pairs_.size(); }

private:
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;  // the lower serial first
    void partnersOf(ColliderProxy& collider, std::vector<Pair>& found);
    // `lowA`..`highA`: the bounds of `a`, worked out once for all its candidates.
    void consider(ColliderProxy& a, const btVector3& lowA, const btVector3& highA, ColliderProxy& b,
                  std::vector<Pair>& found);
    bool touching(ColliderProxy& a, ColliderProxy& b);

    btCollisionWorld& world_;
    std::vector<Pair> pairs_;
    std::vector<ColliderProxy*> candidates_;
};

}  // namespace furrow
