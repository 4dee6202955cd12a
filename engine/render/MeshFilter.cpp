/*
 * Registers the component by name and exposes its mesh as a field.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"

namespace furrow {

void MeshFilter::describe(ComponentRegistry& registry) {
    registry.add<MeshFilter>("MeshFilter").field("mesh", &MeshFilter::mesh);
}

}  // namespace furrow
