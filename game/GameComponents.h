#pragma once

namespace furrow {

class ComponentRegistry;

// The game's components, one registration function per subsystem folder.
void registerGameComponents(ComponentRegistry& registry);
void registerDrivingComponents(ComponentRegistry& registry);
void registerTaskComponents(ComponentRegistry& registry);
void registerPlayComponents(ComponentRegistry& registry);
void registerMenuComponents(ComponentRegistry& registry);
void registerAdComponents(ComponentRegistry& registry);

}  // namespace furrow
