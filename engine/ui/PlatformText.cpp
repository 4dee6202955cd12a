#include "engine/ui/PlatformText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace furrow {

void PlatformText::describe(ComponentRegistry& registry) {
    registry.add<PlatformText>("PlatformText").field("desktop", &PlatformText::desktop).field("phone", &PlatformText::phone);
}

void PlatformText::onEnable() {
    if (auto* text = gameObject().getComponent<UiText>()) text->text = engine().platform().isDevelopmentHost() ? desktop : phone;
}

}  // namespace furrow
