/*
 * Registers five UI component types in one call, each under a name and with a list of named
 * fields. Each field pairs a string with a member pointer: renaming a member breaks the build
 * until its pointer is changed, while its string keeps the registered name as it was.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/OperationCodec.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"

namespace furrow {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Button>("Button")
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .field("interactable", &Button::interactable)
        .field("shortcut", &Button::shortcut);
    // These are the five fields UiLayout::place computes a rectangle from.
    registry.add<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size);
    // UiImage::describe gives the same list, so a new field has to go into both to be registered
    // either way.
    registry.add<UiImage>("UiImage")
        .field("color", &UiImage::color)
        .field("texture", &UiImage::texture)
        .field("cornerRadius", &UiImage::cornerRadius)
        .field("raycastTarget", &UiImage::raycastTarget);
    // UiPainter::text reads all of these when it lays out and colours the glyphs.
    registry.add<UiText>("UiText")
        .field("text", &UiText::text)
        .field("fontSize", &UiText::fontSize)
        .field("color", &UiText::color)
        .field("alignment", &UiText::alignment)
        .field("verticalAlignment", &UiText::verticalAlignment)
        .field("bold", &UiText::bold)
        .field("wrap", &UiText::wrap)
        .field("outlineColor", &UiText::outlineColor)
        .field("outlineWidth", &UiText::outlineWidth);
    registry.add<UiScrollRect>("UiScrollRect")
        .field("content", &UiScrollRect::content)
        .field("decelerationRate", &UiScrollRect::decelerationRate);
}

}  // namespace furrow
