#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace furrow {

class UiText;

// A showroom label that says whether the player owns a vehicle: the text and colour the scene
// gives it (the vehicle's price) while the vehicle's ownership key (`vehicleKey`, "Vehicle2")
// reads 0, `ownedText` in `ownedColor` once it reads 1. Like the screen's locks, it follows the
// key every frame, so a purchase shows on the next.
class OwnershipLabel : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::string vehicleKey;
    std::string ownedText = "Owned";
    Color ownedColor{0.45f, 0.85f, 0.45f, 1.0f};

    void start() override;
    void update() override;

private:
    UiText* label_ = nullptr;
    std::string priceText_;
    Color priceColor_;
};

}  // namespace furrow
