/*
 * Turns its object a fixed step per update, unscaled by time: 60 updates make 30 degrees.
 */
#include "game/tasks/Rotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace furrow {

void Rotate::describe(ComponentRegistry& registry) { registry.add<Rotate>("Rotate"); }

void Rotate::update() { transform().rotate({0.0f, kDegreesPerFrame, 0.0f}); }

}  // namespace furrow
