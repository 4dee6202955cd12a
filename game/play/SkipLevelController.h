#pragma once
#include "engine/core/Component.h"

namespace furrow {

class GameObject;

// The skip-level offer: a dialog that stops the clock, and a yes that moves on to the result
// screen as "LevelSkipped", opening the next level when the skipped one was the highest open.
class SkipLevelController : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* skipLevelDialog = nullptr;

    void skipLevelButton();
    void skipLevelDialogNoButton();
    void skipLevelDialogYesButton();
};

}  // namespace furrow
