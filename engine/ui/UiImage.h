#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace furrow {

// Fills the object's UiRect with a colour, or a texture tinted by it, with rounded corners
// (radius in reference units). A raycast target catches pointers: what lies under it gets none.
class UiImage : public Component {
public:
    static void describe(ComponentRegistry& registry);

    Color color;
    TextureRef texture;
    float cornerRadius = 0.0f;
    bool raycastTarget = true;
};

}  // namespace furrow
