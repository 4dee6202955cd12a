#include "game/ads/FreeCashScript.h"

#include <charconv>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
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

namespace {

constexpr const char* kRefresh = "calculateTime";

}  // namespace

// A cool-down under way on another screen or in an earlier run goes on here; with none, the
// offer stands and nothing needs refreshing.
void FreeCashScript::start() {
    isTimeStarted = readStart();
    if (!isTimeStarted) return;
    setActive(FreeCashButton, false);
    // A clock set back since the start would hold the offer back for as long again: the wait
    // starts over from now instead, so it is never longer than the cool-down.
    const DateTime now = services(*this).clock.now();
    if (now - DateTime::fromBinary(temp) < TimeSpan()) saveStart(now);
    calculateTime();
    if (isTimeStarted) refreshEverySecond();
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
    isTimeStarted = true;
    setActive(FreeCashButton, false);
    prefs(*this).setInt(keys::ButtonEnabled, 1);
    oldTime = services(*this).clock.now();
    saveStart(oldTime);
    refreshEverySecond();
}

// The start is kept under a key of its own: "Time" also carries a level's seconds left, and
// each would overwrite the other.
void FreeCashScript::saveStart(DateTime at) {
    prefs(*this).setString(keys::FreeCashStart, std::to_string(at.toBinary()));
    readStart();
}

bool FreeCashScript::readStart() {
    const std::string& saved = prefs(*this).getString(keys::FreeCashStart);
    temp = 0;
    const auto [end, ec] = std::from_chars(saved.data(), saved.data() + saved.size(), temp);
    return !saved.empty() && ec == std::errc() && end == saved.data() + saved.size();
}

void FreeCashScript::refreshEverySecond() {
    startRepeatingUnscaled(kRefresh, kRefreshSeconds, kRefreshSeconds, [this] { calculateTime(); });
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
        // Over: nothing is left to count down, here or on the next screen.
        store.setString(keys::FreeCashStart, "");
        stopSequence(kRefresh);
        return;
    }
    // Its hours, minutes and seconds: a fraction of a second is cut off.
    if (RemainingTime) RemainingTime->text = kCountdown + (kCoolDown - diffenrce).text().substr(0, 8);
}

}  // namespace furrow
