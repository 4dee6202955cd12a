#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/menus/VehicleShowroom.h"

namespace furrow {

class Animator;
class GameObject;
class UiText;

// The four-vehicle chooser: one Select button that either chooses an owned vehicle or raises
// the unlock dialog (or, with too little cash, the insufficient-cash dialog); both dialogs move
// up and down through their animation controllers.
class VehicleSelectionController : public VehicleShowroom {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kVehicles = 4;
    // The controllers' parameter: false brings a dialog up into view, true sends it down.
    static constexpr const char* kDialogDown = "IsDialogDown";

    VehicleSelectionController() : VehicleShowroom(kVehicles) {}

    // With the showroom's leftButton, rightButton, isLocked, List and selectedVehicle:
    UiText* totalEarningText = nullptr;
    GameObject* lockedImage = nullptr;
    GameObject* loading = nullptr;
    int Vehicle2Price = 0;
    int Vehicle3Price = 0;
    int Vehicle4Price = 0;
    Animator* unlockDialogAnimator = nullptr;
    Animator* insufficientCashDialogAnimator = nullptr;

    void start() override;
    // The scene asked for is missing: the showroom stays usable.
    void onSceneLoadFailed(const std::string&) override;

    void SelectBUtton();
    void UnLockedDialogYesButton();
    void UnLockedDialogNoButton();
    void InSufcientCashDialogOkButton();
    void LoadLevel(const std::string& LevelName);

private:
    UiText* cashLabel() const override { return totalEarningText; }
    void setLocks() override;
    void hideAll() override;
    void show(int index) override;
    void showDialogs();
    void unlockFunction();
    std::optional<int> priceOf(int index) const;
    static void bringUp(Animator* dialog);
    static void sendDown(Animator* dialog);
};

}  // namespace furrow
