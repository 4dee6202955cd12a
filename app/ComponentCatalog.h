#pragma once

namespace furrow {

class ComponentRegistry;

// Every component type that scenes may name, by folder. Each type describes its own fields and
// operations beside its class (its static `describe`); these lists only name the types.
void registerEngineComponents(ComponentRegistry& registry);
// Everything the game's scenes may name: the engine's component types and the game's, and the
// game's models, pictures and sounds.
void registerCatalogue(ComponentRegistry& registry);

}  // namespace furrow
