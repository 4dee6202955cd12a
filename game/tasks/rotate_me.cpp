/*
 * Turns its object about x each frame by the stored Rotatespeed, unscaled by frame time, so that
 * value must be one frame's angle.
 */
#include "game/tasks/rotate_me.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/store/Preferences.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void rotate_me::describe(ComponentRegistry& registry) { registry.add<rotate_me>("rotate_me"); }

void rotate_me::update() { transform().rotate({prefs(*this).getFloat(keys::Rotatespeed), 0.0f, 0.0f}); }

}  // namespace furrow
