#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace furrow {

void registerDrivingComponents(ComponentRegistry& /*registry*/) {}

}  // namespace furrow
