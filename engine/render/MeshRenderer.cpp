/*
 * Exposes the material and shadow casting as scene fields, and keeps the component in the engine's
 * RenderRegistry from onEnable until onDisable takes it out.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace furrow {

void MeshRenderer::describe(ComponentRegistry& registry) {
    registry.add<MeshRenderer>("MeshRenderer")
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::onEnable() { engine().get<RenderRegistry>().add(*this); }

void MeshRenderer::onDisable() { engine().get<RenderRegistry>().remove(*this); }

}  // namespace furrow
