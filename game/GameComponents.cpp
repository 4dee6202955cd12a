/*
 * Gathers the subsystems' registrations into one call, so a new subsystem's function must be added
 * here.
 */
#include "game/GameComponents.h"

namespace furrow {

void registerGameComponents(ComponentRegistry& registry) {
    registerDrivingComponents(registry);
    registerTaskComponents(registry);
    registerPlayComponents(registry);
    registerMenuComponents(registry);
    registerAdComponents(registry);
}

}  // namespace furrow
