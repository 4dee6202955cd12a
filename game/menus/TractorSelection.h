#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;

// The minimal chooser: it shows the first model, and its buttons go on to "LevelSelection",
// home to the main menu, or open the unlock dialog.
class TractorSelection : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::vector<GameObject*> Tractors;
    GameObject* leftBtn = nullptr;
    GameObject* unlockDialogue = nullptr;

    void start() override;

    void NextButton();
    void HomeButton();
    void BuyButton();
    void Set();
};

}  // namespace furrow
