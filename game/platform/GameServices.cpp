/*
 * Reaches the service table through the component's engine; the preference store comes out of that
 * same table.
 */
#include "game/platform/GameServices.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace furrow {

GameServices& services(const Component& component) { return component.engine().get<GameServices>(); }

Preferences& prefs(const Component& component) { return services(component).store; }

}  // namespace furrow
