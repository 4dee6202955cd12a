/*
 * Declares the entry point through which the physics components are registered.
 */
#pragma once

namespace furrow {

class ComponentRegistry;

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace furrow
