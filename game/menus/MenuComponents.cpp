#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/menus/splash.h"

namespace furrow {

void registerMenuComponents(ComponentRegistry& registry) { registry.add<splash>("splash"); }

}  // namespace furrow
