#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace furrow {

// Draws the object's MeshFilter mesh with a material.
class MeshRenderer : public Component {
public:
    static void describe(ComponentRegistry& registry);

    Material material;
    bool castShadows = true;

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderRegistry;
    RenderRegistry::Slot slot_;
};

}  // namespace furrow
