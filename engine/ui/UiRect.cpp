/*
 * Registers a rectangle's layout fields by name with the component registry, and has the rectangle
 * join UiSystem when enabled and leave it when disabled, so that add and remove come in pairs.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace furrow {

void UiRect::describe(ComponentRegistry& registry) {
    registry.add<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size)
        .field("sortingOrder", &UiRect::sortingOrder);
}

void UiRect::onEnable() { engine().get<UiSystem>().add(*this); }

void UiRect::onDisable() { engine().get<UiSystem>().remove(*this); }

}  // namespace furrow
