/*
 * Declares the function that registers the UI components with a registry.
 */
#pragma once

namespace furrow {

class ComponentRegistry;

void registerUiComponents(ComponentRegistry& registry);

}  // namespace furrow
