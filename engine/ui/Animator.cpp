#include "engine/ui/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"

namespace furrow {

void Animator::setBool(const std::string& name, bool value) {
    if (name != parameter || value == value_) return;
    value_ = value;
    if (Animation* a = gameObject().getComponent<Animation>()) a->play(value ? clipWhenTrue : clipWhenFalse);
}

bool Animator::getBool(const std::string& name) const { return name == parameter && value_; }

}  // namespace furrow
