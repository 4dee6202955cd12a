#pragma once

namespace furrow {

class ComponentRegistry;

// Registers every component type that scenes may name: the engine's and the game's.
void registerAllComponents(ComponentRegistry& registry);

}  // namespace furrow
