#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace furrow {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<MeshFilter>("MeshFilter").field("mesh", &MeshFilter::mesh);
    registry.add<MeshRenderer>("MeshRenderer").field("material", &MeshRenderer::material).field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace furrow
