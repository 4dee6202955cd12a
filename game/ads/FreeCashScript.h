#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace furrow {

class GameObject;
class UiText;

// The free-cash offer: its button opens a small dialog whose watch-now pays 100 cash at once,
// with no ad, and starts a three-minute cool-down in which the button is replaced by a
// countdown. While a cool-down runs, a one-second refresh in unscaled time keeps the countdown
// and brings the button back at its end. The cool-down's start is saved ("FreeCashStart"), so
// it goes on across screens and runs.
class FreeCashScript : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kReward = 100;
    static constexpr TimeSpan kCoolDown = TimeSpan::fromMinutes(3);
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr const char* kCountdown = "Remaing Time For Free cash ";

    DateTime oldTime;
    DateTime currentTime;
    TimeSpan diffenrce;
    GameObject* FreeCashDialog = nullptr;
    GameObject* FreeCashButton = nullptr;
    UiText* RemainingTime = nullptr;
    static bool isTimeStarted;
    std::int64_t temp = 0;

    void showDialogButton();
    void crossButton();
    void WatchNowButton();
    void calculateTime();

    void start() override;

private:
    void showAd();
    void StartTimer();
    // Saves the cool-down's start, and reads it back into `temp`.
    void saveStart(DateTime at);
    // The saved start into `temp`; false when no cool-down is saved.
    bool readStart();
    void refreshEverySecond();
};

}  // namespace furrow
