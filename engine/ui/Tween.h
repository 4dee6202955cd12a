#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Ease.h"

namespace furrow {

class GameObject;

// A value moved from one number to another over a time with an easing curve, on scaled game
// time, played once; the component removes itself when done.
class Tween : public Component {
public:
    // Moves the object's world y to `y` in `seconds`; x and z stay as they are each frame.
    static Tween& moveWorldY(GameObject& object, float y, float seconds, Ease curve);
    // Drives `apply` with values from `from` to `to`.
    static Tween& value(GameObject& object, float from, float to, float seconds, Ease curve,
                        std::function<void(float)> apply);

    bool finished() const { return finished_; }
    void update() override;

private:
    float from_ = 0.0f, to_ = 0.0f, seconds_ = 0.0f, elapsed_ = 0.0f;
    Ease curve_ = Ease::Linear;
    std::function<void(float)> apply_;
    bool finished_ = false;
};

}  // namespace furrow
