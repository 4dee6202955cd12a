#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class UiRect;
class UiText;

// What the out-of-fuel dialog offers, from the cash in hand: a full tank when it will be sold,
// and otherwise plainly why not, with giving up the one answer (centred, alone). It never holds
// out a purchase that the HUD would refuse.
class FuelOffer : public Component {
public:
    static void describe(ComponentRegistry& registry);

    UiText* body = nullptr;
    // The buy button, shown only while a refill would be granted.
    GameObject* buy = nullptr;
    // The give-up button, moved to the middle while it stands alone.
    UiRect* giveUp = nullptr;

    // The dialog's words with `cash` in hand.
    static std::string offer(int cash);

    void awake() override;
    void onEnable() override { show(); }
    void update() override { show(); }

private:
    void show();

    glm::vec2 giveUpBeside_{0.0f};
};

}  // namespace furrow
