/*
 * Makes the physics world and hands the same object to the engine and, through `frame`, to the
 * frame loop.
 */
#include "app/FrameSystems.h"
#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace furrow {

void installSimulation(ServiceSet& services, Engine& engine, const Options&, FrameSystems& frame) {
    PhysicsWorld& physics = services.make<PhysicsWorld>(engine);
    engine.provide(physics);
    frame.physics = &physics;
}

}  // namespace furrow
