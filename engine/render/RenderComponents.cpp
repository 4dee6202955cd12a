/*
 * Tells the component registry about the render components, tying each type and field to a text
 * name through member pointers. The strings stand apart from the C++ names: renaming a member
 * leaves the registered name alone, while editing a string changes the name the registry is given.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace furrow {

// A field takes part only if it is listed here, so a new member of one of these components needs
// its own entry. Each chain of field calls belongs to the type added at its start.
void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<MeshFilter>("MeshFilter").field("mesh", &MeshFilter::mesh);
    registry.add<MeshRenderer>("MeshRenderer").field("material", &MeshRenderer::material).field("castShadows", &MeshRenderer::castShadows);
    registry.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("drawSky", &Camera::drawSky)
        .field("backgroundColor", &Camera::backgroundColor);
    registry.add<Environment>("Environment")
        .field("sunDirection", &Environment::sunDirection)
        .field("sunColor", &Environment::sunColor)
        .field("sunIntensity", &Environment::sunIntensity)
        .field("ambientSky", &Environment::ambientSky)
        .field("ambientGround", &Environment::ambientGround)
        .field("ambientIntensity", &Environment::ambientIntensity)
        .field("skyTop", &Environment::skyTop)
        .field("skyHorizon", &Environment::skyHorizon)
        .field("fogColor", &Environment::fogColor)
        .field("fogDensity", &Environment::fogDensity)
        .field("shadowDistance", &Environment::shadowDistance);
}

}  // namespace furrow
