#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/menus/ImmersiveModeEnabler.h"
#include "game/menus/Multires.h"
#include "game/menus/ScreenShotsScript.h"
#include "game/menus/splash.h"

namespace furrow {

void registerMenuComponents(ComponentRegistry& registry) {
    registry.add<splash>("splash");
    registry.add<Multires>("Multires").field("x", &Multires::x).field("y", &Multires::y);
    registry.add<ScreenShotsScript>("ScreenShotsScript").field("imagenumber", &ScreenShotsScript::imagenumber);
    registry.add<ImmersiveModeEnabler>("ImmersiveModeEnabler")
        .operation("PinThisApp", &ImmersiveModeEnabler::PinThisApp)
        .operation("UnPinThisApp", &ImmersiveModeEnabler::UnPinThisApp)
        .field("paused", &ImmersiveModeEnabler::paused);
}

}  // namespace furrow
