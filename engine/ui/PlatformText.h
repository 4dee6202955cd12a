#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

// Words that depend on how the game is played: when its object becomes active, the object's
// UiText says `desktop` on the desktop (keys and a mouse) and `phone` on a phone (touches).
class PlatformText : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::string desktop;
    std::string phone;

    void onEnable() override;
};

}  // namespace furrow
