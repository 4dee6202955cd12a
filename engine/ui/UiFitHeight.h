#pragma once
#include "engine/core/Component.h"

namespace furrow {

class UiRect;

// Makes the object's UiRect as tall as what it shows: the layout sets its height to the lowest
// bottom edge among its active children hung from its top (both anchors at the top, so their
// place does not depend on its height), plus `padding`. A panel whose rows show or hide (a
// desktop's window rows) then never stands half empty.
class UiFitHeight : public Component {
public:
    static void describe(ComponentRegistry& registry);

    // Reference units below the lowest child.
    float padding = 20.0f;

    // The height that fits `rect`'s children, in reference units; its own when none counts.
    float fitted(const UiRect& rect) const;
};

}  // namespace furrow
