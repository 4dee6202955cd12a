/*
 * Registers the Animator's fields and turns changes of its one boolean into clip starts on the
 * same object's Animation. A repeated value or another parameter's name does nothing.
 */
#include "engine/ui/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"

namespace furrow {

void Animator::describe(ComponentRegistry& registry) {
    registry.add<Animator>("Animator")
        .field("parameter", &Animator::parameter)
        .field("clipWhenTrue", &Animator::clipWhenTrue)
        .field("clipWhenFalse", &Animator::clipWhenFalse)
        .field("initialValue", &Animator::initialValue);
}

void Animator::setBool(const std::string& name, bool value) {
    if (name != parameter || value == value_) return;
    // Stored before the lookup, so the value changes even when the object has no Animation.
    value_ = value;
    if (Animation* a = gameObject().getComponent<Animation>()) a->play(value ? clipWhenTrue : clipWhenFalse);
}

bool Animator::getBool(const std::string& name) const { return name == parameter && value_; }

}  // namespace furrow
