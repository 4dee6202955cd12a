#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/menus/VehicleShowroom.h"

namespace furrow {

class GameObject;
class Transform;
class UiText;

// The three-vehicle showroom: arrows cycle the models and their specification panels, Select
// chooses an owned vehicle, Buy opens the unlock dialog for a locked one. Entering it resets
// the level to 1 and mutes the sound for a moment.
class VehicleSelection : public VehicleShowroom {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kVehicles = 3;
    // Every model stands here, whichever is shown.
    static constexpr glm::vec3 kDisplayPosition{204.34f, 2.66f, 258.26f};
    static constexpr float kEntryMuteSeconds = 2.0f;
    static constexpr float kDialogY = -1.0f;
    static constexpr float kDialogSlideSeconds = 1.0f;

    VehicleSelection() : VehicleShowroom(kVehicles) {}

    // With the showroom's leftButton, rightButton, isLocked, List and selectedVehicle:
    GameObject* selectButton = nullptr;
    UiText* totalEarningTxt = nullptr;
    GameObject* unlockDialog = nullptr;
    // The unlock dialog's line that names the tractor asked about and its price.
    UiText* unlockDialogText = nullptr;
    GameObject* insuficientCash = nullptr;
    GameObject* buyBtn = nullptr;
    int Vehicle2Price = 0;
    int Vehicle3Price = 0;
    std::vector<Transform*> Car_Specs;

    void start() override;
    void onDestroy() override;

    void NextButton();
    void HomeButton();
    void BuyButton();
    void yesButton();
    void noButton();
    void OKButton();

private:
    UiText* cashLabel() const override { return totalEarningTxt; }
    void setLocks() override;
    void hideAll() override;
    void show(int index) override;
    void showDialogs();
    void unlockFunction();
    std::optional<int> priceOf(int index) const;
    // The name on the vehicle's specification panel (its "Name" label).
    std::string nameOf(int index) const;
    void setGlobalVolume(float volume);
};

}  // namespace furrow
