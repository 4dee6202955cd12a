/*
 * Finds the height a rectangle needs to hold its top-anchored children, which the layout writes
 * into its size before placing it.
 */
#include "engine/ui/UiFitHeight.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace furrow {

void UiFitHeight::describe(ComponentRegistry& registry) {
    registry.add<UiFitHeight>("UiFitHeight").field("padding", &UiFitHeight::padding);
}

float UiFitHeight::fitted(const UiRect& rect) const {
    // Below zero stands for no child counted, and the rectangle then keeps its own height. A child
    // at y 100, 40 high with its pivot at 0.5, ends at 120; a padding of 20 makes the height 140.
    float bottom = -1.0f;
    for (const Transform* c : rect.transform().children()) {
        const GameObject& child = c->gameObject();
        const UiRect* r = child.activeSelf() ? child.getComponent<UiRect>() : nullptr;
        if (!r || !r->enabled() || r->anchorMin.y != 0.0f || r->anchorMax.y != 0.0f) continue;
        // GUI space: y grows downwards from the top edge.
        bottom = std::max(bottom, r->position.y + (1.0f - r->pivot.y) * r->size.y);
    }
    return bottom < 0.0f ? rect.size.y : bottom + padding;
}

}  // namespace furrow
