#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/driving/DriveEvents.h"

namespace furrow {

class DriveScript;
class GameObject;
class SmoothFollow2;
class UiText;

// Runs a level from its start to the hand-over to the result screen: the vehicle choice, the
// clock shown as a fuel bar, the cash label, the engine pitch, the fuel dialog, pause, restart,
// the main-menu exit, the machine button and the camera views. It hears the driven vehicle's
// events: completion sets `endPosition`, which the next frame hands over.
class HudCameraScript : public Component, public DriveEvents {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kLevelEarning = 100;
    static constexpr int kFuelPrice = 50;
    static constexpr int kViews = 6;
    // High above and a little behind the vehicle: it, its implement and the lanes either side,
    // for lining up on the next pass.
    static constexpr int kViewFromAbove = 6;
    // A refill is sold only for more cash than its price: exactly the price in hand is refused.
    static bool refillGranted(int cash) { return cash > kFuelPrice; }

    GameObject* hudObj = nullptr;
    GameObject* pauseMenu = nullptr;
    std::vector<GameObject*> vehicles;
    GameObject* Harvester = nullptr;
    GameObject* steering = nullptr;
    GameObject* OutSideCamera = nullptr;
    GameObject* machineControl = nullptr;
    GameObject* machineControlPressed = nullptr;
    GameObject* fuel = nullptr;
    GameObject* fuelDialogue = nullptr;
    GameObject* insufficientCash = nullptr;
    UiText* TotalEarnig = nullptr;
    GameObject* Loading = nullptr;
    bool gameOver = false;

    GameObject* Vehicle = nullptr;
    DriveScript* driveScript = nullptr;
    bool isPause = false;
    bool endPosition = false;
    float mytime = 0.0f;
    float totalTime = 0.0f;
    float timeBarValue = 1.0f;
    int earning = 0;

    SmoothFollow2* smoothFollowScript = nullptr;
    int cameraPosition = 1;
    GameObject* CameraTarget = nullptr;

    void pauseFunction();
    void resumeFunction();
    void Resume() { resumeFunction(); }
    void MenuFunction();
    void RestartFunction();
    void FuelYesButton();
    void FuelNoButton();
    void OkButton() { FuelNoButton(); }
    void MachineActivation();
    void MachineDeactivation();
    void playBusSound();
    void stopBusSound();
    void BusStopFunction();
    void playCrashSound() {}
    void playParkingSound() {}
    void playBreakSound() {}
    void switchCameraFunction();
    // How many presses of the camera button bring `view`; 0 while it is the view.
    int pressesTo(int view) const;

    void checkVehicles();
    void setLevelValues();
    void gameCalculation();

    void levelComplete() override { endPosition = true; }
    void fieldEntered() override;
    void fieldLeft() override;
    void loadingPointReached() override { switchCameraFunction(); }

    void start() override;
    void update() override;
    // A restart whose scene is missing leaves the level playable.
    void onSceneLoadFailed(const std::string&) override;

private:
    void rampEnginePitch();
    void applyView(int view);
    // Whether the driven vehicle carries a machine out of the field: a hitched implement, or the
    // combine's own header.
    bool carriesMachine() const;
};

}  // namespace furrow
