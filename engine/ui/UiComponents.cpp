#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/OperationCodec.h"
#include "engine/ui/Button.h"

namespace furrow {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Button>("Button")
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .field("interactable", &Button::interactable)
        .field("shortcut", &Button::shortcut);
}

}  // namespace furrow
