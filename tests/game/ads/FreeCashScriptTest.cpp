/*
 * Checks an offer that pays at once and then goes away for a three-minute cool-down.
 * WatchNowButton pays, hides the dialog and button and saves the start under "FreeCashStart";
 * calculateTime compares that start with the clock and either updates the countdown or brings the
 * offer back. The saved start carries a cool-down into the next scene, where the script picks it
 * up as it starts, while the static isTimeStarted says whether one is running. Tests move the
 * engine's clock directly and call calculateTime themselves, or let time pass for the refresh that
 * runs each second.
 */
#include <limits>

#include "engine/ads/AdScreen.h"
#include "engine/ui/UiText.h"
#include "game/ads/FreeCashScript.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The offer with its dialog, button and countdown label, on the engine's clock (which a test
// moves as a player moves the device's clock).
class FreeCashScriptTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Menu", R"({"objects": [
          {"name": "Offer", "components": [{"type": "FreeCashScript", "FreeCashDialog": "Dialog", "FreeCashButton": "Button",
                                            "RemainingTime": "Label"}]},
          {"name": "Dialog", "active": false}, {"name": "Button"},
          {"name": "Label", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "before"}]}]})");
        load("Menu");
        frames(1);
    }
    FreeCashScript& offer() { return component<FreeCashScript>("Offer"); }
    const std::string& label() { return component<UiText>("Label").text; }
    // Watch-now, then a refresh `seconds` later on the clock.
    void refreshAfter(double seconds) {
        // No frame runs between the press and the refresh, so the difference measured is exactly
        // the seconds passed in. The tests at the three-minute boundary depend on this.
        offer().showDialogButton();
        offer().WatchNowButton();
        engine->clock().adjust(TimeSpan::fromSeconds(seconds));
        offer().calculateTime();
    }
};

TEST_F(FreeCashScriptTest, WatchNowPaysAHundredAtOnceClosesTheDialogAndStartsTheCoolDown) {
    store->setInt("TotalEarning", 25);
    store->setInt("Time", 37);
    offer().showDialogButton();
    EXPECT_TRUE(active("Dialog"));
    offer().WatchNowButton();
    EXPECT_EQ(store->getInt("TotalEarning"), 125);
    EXPECT_FALSE(active("Dialog"));
    EXPECT_FALSE(active("Button"));
    EXPECT_EQ(store->getInt("ButtonEnabled"), 1);
    EXPECT_TRUE(FreeCashScript::isTimeStarted);
    EXPECT_FALSE(engine->get<AdScreen>().showing()) << "no ad";
    EXPECT_EQ(std::to_string(offer().temp), store->getString("FreeCashStart"));
    EXPECT_EQ(DateTime::fromBinary(offer().temp), engine->clock().now()) << "the packed local start reads back";
    EXPECT_EQ(store->getInt("Time"), 37) << "the seconds left of the last level are left alone";

    // Fifty below the top, so adding a hundred would overflow an int; the balance stops at the
    // maximum instead of wrapping to a negative.
    store->setInt("TotalEarning", std::numeric_limits<int>::max() - 50);
    offer().WatchNowButton();
    EXPECT_EQ(store->getInt("TotalEarning"), std::numeric_limits<int>::max()) << "held at the top, as the payout is";
}

TEST_F(FreeCashScriptTest, ARefreshShowsTheTimeLeftCutToWholeSeconds) {
    refreshAfter(75.5);
    // 180 - 75.5 = 104.5 seconds are left, and the half is cut off, not rounded: 104 seconds read
    // as 00:01:44.
    EXPECT_EQ(label(), "Remaing Time For Free cash 00:01:44");
    EXPECT_TRUE(engine->log().seen("Time Diffeence00:01:15.5000000"));
    EXPECT_FALSE(active("Button"));
}

TEST_F(FreeCashScriptTest, ExactlyThreeMinutesStillCountsAsRunning) {
    // The cool-down ends only when more than 180 seconds have passed. At exactly 180 the label
    // reads zero but the button stays hidden; the next test goes just past the limit.
    refreshAfter(180.0);
    EXPECT_EQ(label(), "Remaing Time For Free cash 00:00:00");
    EXPECT_FALSE(active("Button"));
    EXPECT_EQ(store->getInt("ButtonEnabled"), 1);
}

TEST_F(FreeCashScriptTest, PastThreeMinutesTheOfferComesBackAndTheRefreshStops) {
    refreshAfter(180.1);
    EXPECT_TRUE(active("Button"));
    EXPECT_EQ(label(), "");
    EXPECT_EQ(store->getInt("ButtonEnabled"), 0);
    EXPECT_FALSE(FreeCashScript::isTimeStarted);
    EXPECT_EQ(store->getString("FreeCashStart"), "") << "no cool-down left for the next screen";
    engine->log().forgetSeen();
    // A marker that any further refresh would overwrite; three seconds leave room for several.
    component<UiText>("Label").text = "untouched";
    seconds(3.0f);
    EXPECT_EQ(label(), "untouched") << "nothing is refreshed once the cool-down is over";
}

TEST_F(FreeCashScriptTest, ACoolDownGoesOnOnTheNextScreenAndEndsThere) {
    offer().showDialogButton();
    offer().WatchNowButton();
    engine->clock().adjust(TimeSpan::fromSeconds(60));
    load("Menu");
    frames(1);
    EXPECT_FALSE(active("Button")) << "the offer stays away on the next screen";
    // Sixty seconds and a little frame time have passed, so slightly less than 120 are left, which
    // cuts to 1:59.
    EXPECT_EQ(label(), "Remaing Time For Free cash 00:01:59");
    EXPECT_TRUE(FreeCashScript::isTimeStarted);
    engine->clock().adjust(TimeSpan::fromSeconds(120));
    // The clock now stands past three minutes, but the offer returns only at the next refresh, so
    // a little over one second has to run.
    seconds(1.1f);
    EXPECT_TRUE(active("Button"));
    EXPECT_EQ(label(), "");
    EXPECT_EQ(store->getString("FreeCashStart"), "");
}

TEST_F(FreeCashScriptTest, ASavedStartAheadOfTheClockWaitsNoLongerThanTheCoolDown) {
    // The clock was set back a day since the start: counted from now, not from then.
    store->setString("FreeCashStart",
                     std::to_string((engine->clock().now() + TimeSpan::fromMinutes(24 * 60)).toBinary()));
    // A start in the future is replaced by the present time as the script starts, so the full
    // three minutes are left and the store holds the new start. Otherwise the wait would last a
    // day longer.
    load("Menu");
    frames(1);
    EXPECT_FALSE(active("Button"));
    EXPECT_EQ(label(), "Remaing Time For Free cash 00:03:00");
    EXPECT_EQ(DateTime::fromBinary(std::stoll(store->getString("FreeCashStart"))), engine->clock().now());
}

TEST_F(FreeCashScriptTest, WithNoCoolDownSavedTheOfferStandsAndNothingIsRefreshed) {
    // An absent start, plain text, and a number with trailing characters all count as no
    // cool-down; "12x" must not be read as 12.
    for (const char* saved : {"", "not a time", "12x"}) {
        store->setString("FreeCashStart", saved);
        load("Menu");
        seconds(2.5f);
        EXPECT_TRUE(active("Button")) << '"' << saved << '"';
        EXPECT_EQ(label(), "before") << "no refresh touched the countdown";
        EXPECT_FALSE(store->hasKey("ButtonEnabled"));
        EXPECT_FALSE(FreeCashScript::isTimeStarted);
    }
}

TEST_F(FreeCashScriptTest, AClockSetBackKeepsTheCoolDownRunningWithMoreThanThreeMinutesLeft) {
    refreshAfter(-600.0);
    // An elapsed time of -600 seconds leaves 180 + 600 = 780, or 13 minutes. The limit on a start
    // ahead of the clock applies when the script starts, not at a refresh.
    EXPECT_EQ(label(), "Remaing Time For Free cash 00:13:00");
    EXPECT_TRUE(engine->log().seen("Time Diffeence-00:10:00"));
    EXPECT_FALSE(active("Button"));
}

TEST_F(FreeCashScriptTest, WithoutAStartTheRefreshFindsTheOfferOpen) {
    engine->get<PreferenceStore>().setString("Time", "5");
    // Hidden by hand, so that the button being active afterwards is the work of calculateTime.
    path("Button").setActive(false);
    offer().calculateTime();
    EXPECT_TRUE(active("Button")) << "\"Time\" is read back only by the start step";
    EXPECT_EQ(label(), "");
}

TEST_F(FreeCashScriptTest, TheRefreshRunsEverySecondOfUnscaledTime) {
    offer().WatchNowButton();
    engine->time().timeScale = 0.0f;
    seconds(2.0f);
    // Matches just the prefix, which accepts 2:50 to 2:59, because the exact second depends on
    // when the last refresh fell. With game time frozen, a countdown on scaled time would not have
    // moved.
    EXPECT_EQ(label().rfind("Remaing Time For Free cash 00:02:5", 0), 0u) << label();
}

}  // namespace
}  // namespace furrow::test
