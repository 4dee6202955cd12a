#include "engine/physics/WheelCollider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace furrow {

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    hit = hit_;
    return grounded_;
}

void WheelCollider::onEnable() {
    if (auto* world = engine().find<PhysicsWorld>()) world->add(*this);
}

void WheelCollider::onDisable() {
    if (world_) world_->remove(*this);
}

void WheelCollider::onTransformParentChanged() {
    if (world_) world_->hierarchyChanged();
}

}  // namespace furrow
