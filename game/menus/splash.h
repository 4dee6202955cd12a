#pragma once
#include "engine/core/Component.h"

namespace furrow {

// The splash screen: after 10 s of game time it gives way to the main menu.
class splash : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kShowSeconds = 10.0f;
    void start() override;
};

}  // namespace furrow
