#include "app/ComponentCatalog.h"

#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/AnimationComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"

namespace furrow {

void registerAllComponents(ComponentRegistry& registry) {
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerAnimationComponents(registry);
    registerGameComponents(registry);
}

}  // namespace furrow
