#pragma once
#include <string>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class UiText;

// What the out-of-fuel dialog shows, from the cash in hand: the offer of a full tank when it will
// be sold, and otherwise the refusal, which says plainly why and has giving up as its one answer.
// It never holds out a purchase that the HUD would refuse.
class FuelOffer : public Component {
public:
    static void describe(ComponentRegistry& registry);

    // The offer's panel, with its buy and give-up buttons.
    GameObject* offer = nullptr;
    // The refusal's panel in the same place, and its words.
    GameObject* refusal = nullptr;
    UiText* refusalText = nullptr;

    // Why there is no tank with `cash` in hand.
    static std::string refused(int cash);

    void onEnable() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace furrow
