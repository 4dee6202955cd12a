/*
 * Registers Animation and Animator, tying each field's name to a member pointer. The names are
 * plain strings, so renaming a member in the code leaves the registered name as it was.
 */
#include "engine/ui/AnimationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"

namespace furrow {

void registerAnimationComponents(ComponentRegistry& registry) {
    registry.add<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically);
    registry.add<Animator>("Animator")
        .field("parameter", &Animator::parameter)
        .field("clipWhenTrue", &Animator::clipWhenTrue)
        .field("clipWhenFalse", &Animator::clipWhenFalse)
        .field("initialValue", &Animator::initialValue);
}

}  // namespace furrow
