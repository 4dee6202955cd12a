#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace furrow {

// Draws the object's MeshFilter mesh with a material.
class MeshRenderer : public Component {
public:
    Material material;
    bool castShadows = true;
};

}  // namespace furrow
