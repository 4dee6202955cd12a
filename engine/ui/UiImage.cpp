/*
 * Registers UiImage with its colour, texture, corner radius and pointer catching, under the same
 * names as registerUiComponents uses.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/ComponentRegistry.h"

namespace furrow {

void UiImage::describe(ComponentRegistry& registry) {
    registry.add<UiImage>("UiImage")
        .field("color", &UiImage::color)
        .field("texture", &UiImage::texture)
        .field("cornerRadius", &UiImage::cornerRadius)
        .field("raycastTarget", &UiImage::raycastTarget);
}

}  // namespace furrow
