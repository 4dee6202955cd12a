#pragma once
#include "engine/core/Component.h"

namespace furrow {

class GameObject;

// The settings panel's "Guide lines" row: whether the field shows the guide to the next pass.
// Two buttons in one place, one shown while the guide is on and one while it is off; each
// switches it over. The setting is kept in the store.
class GuideLinesSetting : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* guideOn = nullptr;
    GameObject* guideOff = nullptr;

    void HideGuideLines();
    void ShowGuideLines();

    void start() override;

private:
    void showButtons(bool on);
};

}  // namespace furrow
