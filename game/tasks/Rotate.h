#pragma once
#include "engine/core/Component.h"

namespace furrow {

// A scenery spinner (a windmill, a sign): half a degree about its own y axis every frame.
class Rotate : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kDegreesPerFrame = 0.5f;
    void update() override;
};

}  // namespace furrow
