#pragma once
#include "engine/core/Component.h"

namespace furrow {

// Forces landscape and stretches its object's width and horizontal place to the screen's
// aspect ratio, against the 800 x 480 reference screen.
class Multires : public Component {
public:
    static void describe(ComponentRegistry& registry);

    float x = 0.0f;
    float y = 0.0f;

    void start() override;
};

}  // namespace furrow
