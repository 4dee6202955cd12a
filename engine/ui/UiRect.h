#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace furrow {

// A screen-space rectangle laid out in its parent's rectangle (the screen's for a top one), in
// the units of the 800 x 480 reference screen. Coordinates follow GUI space: (0, 0) is the
// parent's top left, (1, 1) its bottom right, y grows downwards.
//   anchorMin, anchorMax: where the rectangle's edges hang in the parent, as fractions; equal
//     anchors pin a point, different ones stretch the rectangle with the parent.
//   pivot: the point of the rectangle (as a fraction of its own size) placed at `position`
//     from the anchors, and the point about which the object's local scale shrinks or grows
//     what is drawn (and its children): a bar with local scale (1, y, 1) shows a value.
//   size: added to the span of the anchors (so, with equal anchors, simply the size).
//   sortingOrder: on a top rectangle (one with no UiRect above it), tops of a higher order are
//     drawn over, and take pointers before, those of a lower one, whatever the hierarchy says.
// The reference screen is scaled evenly to fit the window (see UiLayout), so a layout keeps its
// shapes at any aspect ratio while its anchors follow the edges.
class UiRect : public Component {
public:
    static void describe(ComponentRegistry& registry);

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f, 100.0f};
    int sortingOrder = 0;

    // Set by the layout of the latest frame, in screen pixels (GUI space): the laid-out
    // rectangle, and the one drawn and hit after local scales.
    const Rect& layoutRect() const { return layout_; }
    const Rect& screenRect() const { return drawn_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class UiLayout;
    Rect layout_;
    Rect drawn_;
};

}  // namespace furrow
