/*
 * Finds touching pairs with at least one trigger and reports what changed since the previous
 * update. Searches start from the colliders of bodies in the world, so two static colliders are
 * never paired. A candidate passes cheap filters, a bounds test and finally a shape test. The
 * pairs found replace the stored ones, which forget can thin out between updates.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BoundsQuery.h"
#include "engine/physics/BoxContact.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactCheck.h"
#include "engine/physics/RigidBody.h"

namespace furrow {

namespace {

bool contains(const std::vector<std::pair<ColliderProxy*, ColliderProxy*>>& pairs,
              const std::pair<ColliderProxy*, ColliderProxy*>& p) {
    return std::find(pairs.begin(), pairs.end(), p) != pairs.end();
}

}  // namespace

std::vector<TriggerEvent> TriggerTracker::update(const std::vector<RigidBody*>& bodies) {
    std::vector<Pair> now;
    for (RigidBody* body : bodies) {
        BodyProxy* proxy = body->proxy();
        if (!proxy || !proxy->inWorld()) continue;
        for (ColliderProxy* c : proxy->colliders()) partnersOf(*c, now);
    }
    std::vector<TriggerEvent> events;
    // Ends come before beginnings: with A-B stored and B-C found, A-B leaves and then B-C enters.
    // The stored pairs are replaced only after both comparisons.
    for (const Pair& p : pairs_)
        if (!contains(now, p)) events.push_back({false, &p.first->collider(), &p.second->collider()});
    for (const Pair& p : now)
        if (!contains(pairs_, p)) events.push_back({true, &p.first->collider(), &p.second->collider()});
    pairs_ = std::move(now);
    return events;
}

void TriggerTracker::forget(const ColliderProxy& collider) {
    // A forgotten pair yields no leave event, and a new enter if it still touches at the next
    // update.
    std::erase_if(pairs_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

void TriggerTracker::partnersOf(ColliderProxy& collider, std::vector<Pair>& found) {
    btVector3 low, high;
    collider.shape().getAabb(collider.object().getWorldTransform(), low, high);
    candidates_.clear();
    BoundsQuery query(candidates_);
    world_.getBroadphase()->aabbTest(low, high, query);
    // Sorting makes the order of events independent of the order in which the broadphase returns
    // candidates.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial() < b->serial(); });
    for (ColliderProxy* other : candidates_) consider(collider, low, high, *other, found);
}

void TriggerTracker::consider(ColliderProxy& a, const btVector3& lowA, const btVector3& highA, ColliderProxy& b,
                              std::vector<Pair>& found) {
    if (&a == &b || (a.body() && a.body() == b.body())) return;
    if (!a.isTrigger() && !b.isTrigger()) return;
    if (!a.collider().pairsWith(b.collider())) return;
    // Ordered by serial so that a pair looks the same from either side: 7 meeting 3 and 3 meeting
    // 7 both give {3, 7}, which contains can match.
    const Pair pair = a.serial() < b.serial() ? Pair{&a, &b} : Pair{&b, &a};
    if (contains(found, pair)) return;
    btVector3 lowB, highB;
    // The broadphase's bounds can be looser than the shape's own, so fresh ones are compared.
    b.shape().getAabb(b.object().getWorldTransform(), lowB, highB);
    if (!TestAabbAgainstAabb2(lowA, highA, lowB, highB)) return;
    if (touching(a, b)) found.push_back(pair);
}

bool TriggerTracker::touching(ColliderProxy& a, ColliderProxy& b) {
    // Most pairs are boxes (a machine's parts in a field's volume), which need no general test.
    if (a.shape().getShapeType() == BOX_SHAPE_PROXYTYPE && b.shape().getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto plain = boxesTouch(static_cast<const btBoxShape&>(a.shape()), a.object().getWorldTransform(),
                                      static_cast<const btBoxShape&>(b.shape()), b.object().getWorldTransform());
        // An empty result leaves the pair to the general test; a contained false is a final
        // answer.
        if (plain) return *plain;
    }
    ContactCheck check;
    world_.contactPairTest(&a.object(), &b.object(), check);
    return check.touching();
}

}  // namespace furrow
