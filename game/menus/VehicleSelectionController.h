#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class Animator;
class GameObject;
class UiText;

// The four-vehicle chooser: one Select button that either chooses an owned vehicle or raises
// the unlock dialog (or, with too little cash, the insufficient-cash dialog); both dialogs move
// up and down through their animation controllers.
class VehicleSelectionController : public Component {
public:
    static constexpr int kVehicles = 4;
    // The controllers' parameter: false brings a dialog up into view, true sends it down.
    static constexpr const char* kDialogDown = "IsDialogDown";

    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    UiText* totalEarningText = nullptr;
    GameObject* lockedImage = nullptr;
    bool isLocked = false;
    GameObject* loading = nullptr;
    std::vector<GameObject*> List;
    int Vehicle2Price = 0;
    int Vehicle3Price = 0;
    int Vehicle4Price = 0;
    int selectedVehicle = 0;
    Animator* unlockDialogAnimator = nullptr;
    Animator* insufficientCashDialogAnimator = nullptr;

    void start() override;
    void update() override;

    void LeftButton();
    void RightButton();
    void SelectBUtton();
    void UnLockedDialogYesButton();
    void UnLockedDialogNoButton();
    void InSufcientCashDialogOkButton();
    void LoadLevel(const std::string& LevelName);

private:
    void setLeftRightButtons(int number, int min, int max);
    void setLocks();
    void showDialogs();
    void unlockFunction();
    void hideAll();
    void show(int index);
    void showCash();
    std::optional<int> priceOf(int index) const;
    static void bringUp(Animator* dialog);
    static void sendDown(Animator* dialog);
};

}  // namespace furrow
