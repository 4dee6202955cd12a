#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class PreferenceStore;
class Transform;
class UiText;

// What the vehicle selection screens have in common.
namespace showroom {

// The arrows for index `number` of min..max. The rules run in this order, so with a single
// vehicle the left arrow ends up shown and the right one hidden.
void setLeftRightButtons(GameObject* left, GameObject* right, int number, int min, int max);
std::string cashLabel(int cash);
// The ownership key of vehicle index 0 to 3 on a screen of `count` vehicles; null past either.
const char* ownershipKey(int index, int count);
// Pays `price` out of the cash total and marks `key` owned when the cash covers it; false when
// it does not. A vehicle already owned is not paid for again.
bool buy(PreferenceStore& store, int price, const char* key);

}  // namespace showroom

// The three-vehicle showroom: arrows cycle the models and their specification panels, Select
// chooses an owned vehicle, Buy opens the unlock dialog for a locked one. Entering it resets
// the level to 1 and mutes the sound for a moment.
class VehicleSelection : public Component {
public:
    static constexpr int kVehicles = 3;
    // Every model stands here, whichever is shown.
    static constexpr glm::vec3 kDisplayPosition{204.34f, 2.66f, 258.26f};
    static constexpr float kEntryMuteSeconds = 2.0f;
    static constexpr float kDialogY = -1.0f;
    static constexpr float kDialogSlideSeconds = 1.0f;

    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    GameObject* selectButton = nullptr;
    UiText* totalEarningTxt = nullptr;
    GameObject* unlockDialog = nullptr;
    GameObject* insuficientCash = nullptr;
    bool isLocked = false;
    GameObject* buyBtn = nullptr;
    std::vector<GameObject*> List;
    int Vehicle2Price = 0;
    int Vehicle3Price = 0;
    int selectedVehicle = 0;
    std::vector<Transform*> Car_Specs;

    void start() override;
    void update() override;
    void onDestroy() override;

    void LeftButton();
    void RightButton();
    void NextButton();
    void HomeButton();
    void BuyButton();
    void yesButton();
    void noButton();
    void OKButton();

private:
    void setLeftRightButtons(int number, int min, int max);
    void setLocks();
    void showDialogs();
    void unlockFunction();
    void hideAll();
    void show(int index);
    void showCash();
    std::optional<int> priceOf(int index) const;
    void setGlobalVolume(float volume);
};

}  // namespace furrow
