#pragma once
#include <string>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"

namespace furrow {

// Registers a collider type with the fields every collider shares; the caller adds its shape's.
template <class C>
ComponentRegistry::Builder<C> addColliderType(ComponentRegistry& registry, std::string name) {
    auto type = registry.add<C>(std::move(name));
    type.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center).field("layer", &Collider::layer);
    return type;
}

}  // namespace furrow
