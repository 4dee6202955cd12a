/*
 * Makes the physics world, joins it to the frame loop and provides it for installGameServices to
 * fetch.
 */
#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace furrow {

void installSimulation(ServiceSet& services, Engine& engine, const Options&) {
    PhysicsWorld& physics = services.make<PhysicsWorld>(engine);
    engine.provide(physics);
    engine.addSystem(physics);
}

}  // namespace furrow
