/*
 * Declares the function that adds the audio component to a registry.
 */
#pragma once

namespace furrow {

class ComponentRegistry;

void registerAudioComponents(ComponentRegistry& registry);

}  // namespace furrow
