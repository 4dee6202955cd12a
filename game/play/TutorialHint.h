#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class HudCameraScript;

// The tutorial's hint: on the level that teaches the game, a label says what to do at each
// step: hitch the implement, follow the arrow to the field, switch the machine on, work the
// whole field (and switch it on again once it is off, after leaving the field or by the button). `steps` holds the five texts in
// that order for the keyboard and mouse, `touchSteps` the same for a phone. The route counter
// reaches `fieldRoute` when the last arch before the field is passed.
class TutorialHint : public Component {
public:
    static void describe(ComponentRegistry& registry);

    enum class Step { Hitch, Drive, Start, Work, Restart };

    GameObject* label = nullptr;
    std::vector<std::string> steps;
    std::vector<std::string> touchSteps;
    int fieldRoute = 0;

    // The step the player is at now.
    Step current() const;

    void start() override;
    void update() override;

private:
    HudCameraScript* hud_ = nullptr;
};

}  // namespace furrow
