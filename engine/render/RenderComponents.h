/*
 * Declares the one call that registers the render components.
 */
#pragma once

namespace furrow {

class ComponentRegistry;

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace furrow
