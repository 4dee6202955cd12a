#pragma once
#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class LevelSelection;

// On a level button: its click hands the button's own name to the screen's LevelSelection,
// found on `maincamera` when the scene starts.
class LevelSelectionButton : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* maincamera = nullptr;
    LevelSelection* levelSelectionObj = nullptr;

    void start() override;
    void GetName();
};

}  // namespace furrow
