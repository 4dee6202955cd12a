/*
 * Registers the ad controller component with one operation, "wait", and no fields that data could
 * set.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/ads/AddControllerScript.h"

namespace furrow {

void registerAdComponents(ComponentRegistry& registry) {
    registry.add<AddControllerScript>("AddControllerScript").operation("wait", &AddControllerScript::wait);
}

}  // namespace furrow
