/*
 * Turns each broadphase hit into colliders by the object's user index, which tells what type its
 * user pointer holds; an object with another index adds nothing.
 */
#include "engine/physics/BoundsQuery.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionGroups.h"

namespace furrow {

bool BoundsQuery::process(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == groups::kBodyObject) {
        // The bounds met are the whole body's, so a collider added here may itself lie outside the
        // box.
        for (ColliderProxy* c : static_cast<const BodyProxy*>(object->getUserPointer())->colliders())
            if (!c->isTrigger()) found_.push_back(c);
    } else if (object->getUserIndex() == groups::kColliderObject) {
        found_.push_back(static_cast<ColliderProxy*>(object->getUserPointer()));
    }
    return true;
}

}  // namespace furrow
