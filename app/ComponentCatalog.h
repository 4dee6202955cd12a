#pragma once

namespace furrow {

class ComponentRegistry;

// Every component type that scenes may name, by folder. Each type describes its own fields and
// operations beside its class (its static `describe`); these lists only name the types.
void registerEngineComponents(ComponentRegistry& registry);
// The engine's types and the game's.
void registerAllComponents(ComponentRegistry& registry);

}  // namespace furrow
