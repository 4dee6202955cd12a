#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class Button;
class UiRect;

// Makes the button in the middle of a scrolling row stand out: once per physics step each
// button eases to a scale chosen by its horizontal distance from the `center` marker. A UI
// element's world x is its laid-out centre in reference units / 100, so buttons laid out 100
// reference units apart stand 1 apart.
class ScrollRectSnap : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kReferenceUnitsPerWorldUnit = 100.0f;
    // The far buttons' fixed step towards (-1, -1), per second.
    static constexpr float kFarRate = 15.0f;

    std::vector<Button*> btn;
    UiRect* center = nullptr;
    float width = 0.0f;
    float Height = 0.0f;
    glm::vec2 oldSize{0.0f};
    glm::vec2 userSize{0.0f};
    std::vector<float> distance;
    float speed = 0.0f;

    void start() override;
    void fixedUpdate() override;

private:
    float worldX(const UiRect& rect) const;
    // The scale a button at distance `d` from the centre takes in one step of `dt` seconds,
    // from `current`.
    glm::vec2 stepScale(float d, glm::vec2 current, float dt);
};

}  // namespace furrow
