#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace furrow {

void registerTaskComponents(ComponentRegistry& /*registry*/) {}

}  // namespace furrow
