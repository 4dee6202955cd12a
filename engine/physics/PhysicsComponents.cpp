#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace furrow {

void registerPhysicsComponents(ComponentRegistry& /*registry*/) {}

}  // namespace furrow
