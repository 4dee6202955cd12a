/*
 * Follows AdMob interstitials through the manager, from request to failure or to close and
 * replacement. One fixture swaps in a test network that never fills, to reach the retry limit; the
 * other keeps the default network and lets time pass for loads.
 */
#include "app/Controls.h"
#include "game/ads/AdMob.h"
#include "tests/game/ads/AdsFixture.h"

namespace furrow::test {
namespace {

// With no load time each refusal comes back almost at once, so the first request and all twenty
// retries fit into the hundred frames the test runs.
AdSettings neverFills() {
    AdSettings s;
    s.admob.fill = {false};
    s.admob.loadSeconds = 0.0f;
    s.admob.error = "No fill";
    return s;
}

class AdMobGiveUpTest : public AdsFixture {
protected:
    AdMobGiveUpTest() : AdsFixture(neverFills()) {}
};

TEST_F(AdMobGiveUpTest, TwentyFailuresAreRetriedAndTheTwentyFirstStopsTheInterstitialForGood) {
    managerScene(
        R"("adSequences": [{"adSequence": ["ADMOBINTERSTITIAL"], "skipFirst": false}], "aSAdmobInterstitialID": "i")");
    manager().ShowSequence(0);
    frames(100);
    const auto log = lines();
    const std::string request = R"(AdMob test network: interstitial request for "i" with "color_bg" = "9B30FF")";
    EXPECT_EQ(count(log, request), 21) << "the first request and twenty retries";
    EXPECT_EQ(count(log, "HandleInterstitialFailedToLoad event received with message: No fill"), 21);
    EXPECT_EQ(count(log, "AdFailedToLoadEventArgs { Message = No fill }"), 21);
    EXPECT_TRUE(manager().admob().stopped());
    EXPECT_EQ(manager().admob().failures(), 21);
    fresh();
    // Once stopped, a new request logs a message but starts no load: after another hundred frames
    // the total is still 21.
    manager().ShowSequence(0);
    EXPECT_EQ(count(fresh(), "Interstitial already showed"), 1);
    frames(100);
    EXPECT_EQ(count(lines(), request), 21);
}

class AdMobTest : public AdsFixture {};

TEST_F(AdMobTest, AShownInterstitialIsNotShownAgainUntilItsReplacementHasLoaded) {
    managerScene(R"("adSequences": [{"adSequence": ["ADMOBINTERSTITIAL"], "skipFirst": false}])");
    // The first request finds nothing loaded and only starts the load; the one after the wait
    // shows the ad.
    manager().ShowSequence(0);
    seconds(1.6f);
    manager().ShowSequence(0);
    ASSERT_EQ(shown(), AdScreen::Kind::Interstitial);
    frames(1);
    EXPECT_EQ(count(lines(), "HandleInterstitialOpened event received"), 1);
    fresh();
    ASSERT_EQ(pressControl(engine->world(), "CloseAd"), Press::Fired);
    frames(1);
    const auto closed = fresh();
    // The order is fixed: closing, closed, then the request for the replacement, which the close
    // itself sets off without a further call to ShowSequence.
    EXPECT_EQ(
        std::vector<std::string>(closed.begin(), closed.begin() + 3),
        (std::vector<std::string>{"HandleInterstitialClosing event received", "HandleInterstitialClosed event received",
                                  R"(AdMob test network: interstitial request for "" with "color_bg" = "9B30FF")"}));
    manager().ShowSequence(0);
    EXPECT_FALSE(shown());
    EXPECT_EQ(count(fresh(), "Interstitial is not ready yet."), 1);
    seconds(1.6f);
    manager().ShowSequence(0);
    EXPECT_EQ(shown(), AdScreen::Kind::Interstitial);
}

}  // namespace
}  // namespace furrow::test
