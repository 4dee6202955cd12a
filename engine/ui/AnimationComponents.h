/*
 * Declares the registration of the animation components; a forward-declared registry is enough.
 */
#pragma once

namespace furrow {

class ComponentRegistry;

void registerAnimationComponents(ComponentRegistry& registry);

}  // namespace furrow
