#include "game/ads/FreeCashScript.h"

#include <charconv>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"
#include "game/state/Cash.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void FreeCashScript::describe(ComponentRegistry& registry) {
    registry.add<FreeCashScript>("FreeCashScript")
        .field("FreeCashDialog", &FreeCashScript::FreeCashDialog)
        .field("FreeCashButton", &FreeCashScript::FreeCashButton)
        .field("RemainingTime", &FreeCashScript::RemainingTime)
        .runtime("oldTime", &FreeCashScript::oldTime)
        .runtime("currentTime", &FreeCashScript::currentTime)
        .runtime("diffenrce", &FreeCashScript::diffenrce)
        .runtime("temp", &FreeCashScript::temp)
        .operation("showDialogButton", &FreeCashScript::showDialogButton)
        .operation("crossButton", &FreeCashScript::crossButton)
        .operation("WatchNowButton", &FreeCashScript::WatchNowButton)
        .operation("calculateTime", &FreeCashScript::calculateTime);
}

bool FreeCashScript::isTimeStarted = false;

void FreeCashScript::start() {
    startRepeatingUnscaled("calculateTime", kRefreshSeconds, kRefreshSeconds, [this] { calculateTime(); });
}

void FreeCashScript::showDialogButton() { setActive(FreeCashDialog, true); }

void FreeCashScript::crossButton() { setActive(FreeCashDialog, false); }

void FreeCashScript::WatchNowButton() {
    setActive(FreeCashDialog, false);
    showAd();
    // The cool-down, so that the offer waits three minutes between rewards.
    StartTimer();
}

void FreeCashScript::showAd() { Cash::add(prefs(*this), kReward); }

void FreeCashScript::StartTimer() {
    Preferences& store = prefs(*this);
    isTimeStarted = true;
    setActive(FreeCashButton, false);
    store.setInt(keys::ButtonEnabled, 1);
    oldTime = services(*this).clock.now();
    store.setString(keys::Time, std::to_string(oldTime.toBinary()));
    const std::string& saved = store.getString(keys::Time);
    temp = 0;
    std::from_chars(saved.data(), saved.data() + saved.size(), temp);
}

void FreeCashScript::calculateTime() {
    oldTime = DateTime::fromBinary(temp);
    currentTime = services(*this).clock.now();
    diffenrce = currentTime - oldTime;
    services(*this).log.write("Time Diffeence" + diffenrce.text());
    if (diffenrce > kCoolDown) {
        Preferences& store = prefs(*this);
        store.setInt(keys::ButtonEnabled, 0);
        setActive(FreeCashButton, true);
        if (RemainingTime) RemainingTime->text.clear();
        isTimeStarted = false;
        store.setString(keys::Time, std::to_string(currentTime.toBinary()));
        return;
    }
    // Its hours, minutes and seconds: a fraction of a second is cut off.
    if (RemainingTime) RemainingTime->text = kCountdown + (kCoolDown - diffenrce).text().substr(0, 8);
}

}  // namespace furrow
