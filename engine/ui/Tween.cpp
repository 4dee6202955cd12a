/*
 * Adds a component that passes eased values to a callback at each update, then disables itself
 * after the last one.
 */
#include "engine/ui/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace furrow {

// Each call adds another Tween, and nothing is applied before its first update.
Tween& Tween::value(GameObject& object, float from, float to, float seconds, Ease curve,
                    std::function<void(float)> apply) {
    Tween& t = object.addComponent<Tween>();
    t.from_ = from;
    t.to_ = to;
    t.seconds_ = seconds;
    t.curve_ = curve;
    t.apply_ = std::move(apply);
    return t;
}

Tween& Tween::moveWorldY(GameObject& object, float y, float seconds, Ease curve) {
    Transform& tr = object.transform();
    // The start height is read now, but x and z are read afresh at each step, so other code may
    // move them meanwhile.
    return value(object, tr.position().y, y, seconds, curve, [&tr](float v) {
        glm::vec3 p = tr.position();
        p.y = v;
        tr.setPosition(p);
    });
}

void Tween::update() {
    if (finished_) return;
    elapsed_ += engine().time().deltaTime;
    // A duration of zero or less jumps straight to the end. With 0.5 of 2 seconds gone t is 0.25,
    // so a linear run from 10 to 20 gives 12.5.
    const float t = seconds_ > 0.0f ? std::clamp(elapsed_ / seconds_, 0.0f, 1.0f) : 1.0f;
    apply_(from_ + (to_ - from_) * ease(curve_, t));
    if (t >= 1.0f) {
        finished_ = true;
        setEnabled(false);
    }
}

}  // namespace furrow
