#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

// Words that depend on how the game is played: the object's UiText says `desktop` on the
// desktop (keys and a mouse), `phone` on a phone (touches), and `gamepad`, where given, while a
// game controller is the last input used.
class PlatformText : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::string desktop;
    std::string phone;
    std::string gamepad;

    void onEnable() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace furrow
