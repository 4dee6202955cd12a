/*
 * Runs an ad manager inside a live scene and judges it by the log lines it writes and by the ad
 * that covers the screen. Each test gives the manager its settings as JSON, asks for ads with
 * ShowSequence, and lets simulated time pass, because loads and service start-up take a second or
 * two. Since fresh() returns just the lines written after its previous call, a bare fresh()
 * discards earlier output before the step under test. Every manager() call goes through Instance,
 * which logs a line of its own, and the exact log comparisons have to allow for that.
 */
#include "app/Controls.h"
#include "game/play/GameOver.h"
#include "tests/game/ads/AdsFixture.h"

namespace furrow::test {
namespace {

// Two networks in rotation with the first request skipped. The ids "fb-i" and "ovant" come back in
// log lines that tests match literally, so changing them here breaks those expectations.
constexpr const char* kGameSequence =
    R"("adSequences": [{"adSequence": ["FACEBOOKINTERSTITIAL", "ADMOBINTERSTITIAL"], "failOver": "OVANTADS", "skipFirst": true}],
       "FbInterstitialID": "fb-i", "aSAdmobInterstitialID": "admob-i", "aSOvantAdsID": "ovant")";

class AdManagerTest : public AdsFixture {};

TEST_F(AdManagerTest, TheFirstRequestShowsNothingAndTheNextOnesRotate) {
    managerScene(kGameSequence);
    // Kept as a reference because another manager() call would log "initialize called..." and
    // spoil the empty log expected after the skipped request.
    AdManager& m = manager();
    seconds(4.0f);  // the first Audience Network interstitial has loaded
    fresh();
    m.ShowSequence(0);
    EXPECT_TRUE(fresh().empty()) << "skipped";
    EXPECT_EQ(m.adSequences[0].Count(), 0) << "and the count stays";

    m.ShowSequence(0);
    // The number logged first is the count after it has moved on, wrapped at the sequence length:
    // using slot 0 of 2 logs 1, and using slot 1 logs 0.
    EXPECT_EQ(fresh(), (std::vector<std::string>{"1", "FACEBOOKINTERSTITIAL"}));
    EXPECT_EQ(shown(), AdScreen::Kind::Interstitial);
    ASSERT_EQ(pressControl(engine->world(), "CloseAd"), Press::Fired);
    frames(1);
    fresh();

    m.ShowSequence(0);
    const auto third = fresh();
    // Stops the test here if the log is short, since the range below would otherwise run past the
    // end. Just two lines are compared because load and fail-over messages follow them.
    ASSERT_GE(third.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(third.begin(), third.begin() + 2),
              (std::vector<std::string>{"0", "ADMOBINTERSTITIAL"}));
    EXPECT_EQ(count(third, "Interstitial is not ready yet."), 1) << "the first AdMob request only starts its load";
    EXPECT_EQ(count(third, "Ovant test service: initialised for game \"ovant\""), 1) << "and fails over to the video";
    EXPECT_FALSE(shown()) << "the video service has just been initialised";

    // Long enough for the video service to become ready, but short of the five seconds after which
    // the Audience Network interstitial is loaded again, so the next request has to fail over.
    seconds(2.0f);
    fresh();
    m.ShowSequence(0);
    EXPECT_EQ(fresh()[1], "FACEBOOKINTERSTITIAL");
    EXPECT_EQ(shown(), AdScreen::Kind::Video) << "nothing loaded for the Audience Network: the video instead";
}

TEST_F(AdManagerTest, WithoutTheSkipTheFirstRequestShowsTheFirstNetwork) {
    managerScene(R"("adSequences": [{"adSequence": ["ADMOBINTERSTITIAL"], "skipFirst": false}])");
    // The first pass only starts the load, and the two seconds let it finish for a later pass to
    // show. With a single slot the count wraps back at once, (0 + 1) % 1 = 0, hence three "0"
    // lines.
    for (int i = 0; i < 3; ++i) {
        manager().ShowSequence(0);
        seconds(2.0f);
    }
    const auto log = lines();
    EXPECT_EQ(count(log, "ADMOBINTERSTITIAL"), 3) << "a one-network sequence shows it every time";
    EXPECT_EQ(count(log, "0"), 3);
    EXPECT_EQ(shown(), AdScreen::Kind::Interstitial);
}

TEST_F(AdManagerTest, SilentSlotsAndTheFailOverItselfAreNeverRetried) {
    managerScene(
        R"("adSequences": [{"adSequence": ["CHARTBOOST", "OVANTADS", 9], "failOver": "OVANTADS", "skipFirst": false}])");
    AdManager& m = manager();
    m.ShowSequence(0);
    EXPECT_FALSE(contains(fresh(), "Ovant")) << "a Chartboost slot shows nothing and does not fail over";
    m.ShowSequence(0);
    EXPECT_EQ(count(fresh(), "Ovant test service: initialised for game \"\""), 1)
        << "no ad, and the fail-over is the same network";
    m.ShowSequence(0);
    const auto third = fresh();
    EXPECT_EQ(count(third, "9"), 1) << "a value without a name prints as its number";
    EXPECT_FALSE(contains(third, "Ovant"));
    // Gives the service started by the second slot time to get ready. Without the wait, the
    // missing video below could be put down to a slow start instead of the rule that the fail-over
    // network is not retried.
    seconds(2.1f);
    m.ShowDefaultFailover(AdNetwork::OVANTADS);
    EXPECT_FALSE(shown()) << "the fail-over itself is not tried again";
    m.ShowDefaultFailover(AdNetwork::CHARTBOOST);
    EXPECT_EQ(shown(), AdScreen::Kind::Video) << "any other network hands over to it";
}

TEST_F(AdManagerTest, ASequenceOutsideTheTableChangesNothing) {
    managerScene(std::string(kGameSequence));
    // The first request is skipped and the second moves the count to 1, which gives the last check
    // a value other than the starting 0 to compare with.
    manager().ShowSequence(0);
    manager().ShowSequence(0);
    fresh();
    manager().ShowSequence(1);
    manager().ShowSequence(-1);
    // Both lines come from the two manager() calls. The requests for 1, one past the single entry,
    // and for -1 log no count and no network name.
    EXPECT_EQ(fresh(), (std::vector<std::string>{"initialize called...", "initialize called..."}));
    EXPECT_EQ(manager().currentSequence(), 0);
    EXPECT_EQ(manager().adSequences[0].Count(), 1);
}

TEST_F(AdManagerTest, TheBannerFollowsItsSwitchAndItsCalls) {
    managerScene(R"("admobBanner": false)");
    manager().ShowBanner();
    manager().HideBanner();
    // Longer than the 1.6 seconds in which a banner appears in the next test, so its absence means
    // that none was requested, not that one is still loading.
    seconds(2.0f);
    EXPECT_FALSE(engine->get<AdScreen>().bannerShowing());
    EXPECT_FALSE(contains(lines(), "banner request"));

    AdManager::Instance(engine->get<GameServices>())->admobBanner = true;
    manager().ShowBanner();
    EXPECT_FALSE(contains(lines(), "banner request"))
        << "the banner is requested when the manager starts, if switched on";
}

TEST_F(AdManagerTest, ABannerOnTheManagerShowsAtItsPlaceUntilHidden) {
    managerScene(
        R"("admobBanner": true, "admobBannerPosition": "Top", "admobBannerSize": "Banner", "aSAdmobBannerID": "b")");
    EXPECT_TRUE(contains(lines(), R"(banner request (Banner) for "b" with "color_bg" = "9B30FF")"));
    seconds(1.6f);
    EXPECT_TRUE(engine->get<AdScreen>().bannerShowing());
    manager().HideBanner();
    EXPECT_FALSE(engine->get<AdScreen>().bannerShowing());
    manager().ShowBanner();
    EXPECT_TRUE(engine->get<AdScreen>().bannerShowing());
    // Hiding and showing again brings back the banner already loaded; a second load would have
    // logged this event twice.
    EXPECT_EQ(count(lines(), "HandleAdLoaded event received."), 1);
}

TEST_F(AdManagerTest, ASecondManagerFromAReloadedSceneRemovesItselfAndTheFirstKeepsItsState) {
    managerScene(kGameSequence);
    AdManager* first = &manager();
    manager().ShowSequence(0);
    manager().ShowSequence(0);
    load("Other");
    frames(1);
    EXPECT_EQ(AdManager::Instance(engine->get<GameServices>()), first) << "the manager survives other scenes";
    // Loading the scene again creates a second manager from its JSON while the first is still
    // alive. The frames that follow let the newcomer remove itself before the roots are counted.
    load("Ads");
    frames(2);
    EXPECT_EQ(AdManager::Instance(engine->get<GameServices>()), first);
    int managers = 0;
    for (GameObject* root : engine->world().roots()) managers += root->getComponent<AdManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    // Of the two requests made before the scene changes, one was skipped and one counted. A fresh
    // manager would stand at 0, so 1 shows that the first one kept its state.
    EXPECT_EQ(first->adSequences[0].Count(), 1);
}

TEST_F(AdManagerTest, TheAudienceInterstitialLoadsTwoSecondsInAndFiveSecondsAfterEachShowInGameTime) {
    managerScene(std::string(kGameSequence));
    // 1.9 seconds and then 0.2 more straddle the two-second mark, pinning the first request to
    // that gap.
    seconds(1.9f);
    EXPECT_FALSE(contains(lines(), "Audience Network test network: interstitial request"));
    seconds(0.2f);
    EXPECT_TRUE(contains(lines(), "Audience Network test network: interstitial request for placement \"fb-i\""));
    seconds(1.5f);
    manager().ShowSequence(0);
    // Asked twice because skipFirst swallows the first request.
    manager().ShowSequence(0);
    ASSERT_EQ(shown(), AdScreen::Kind::Interstitial);
    frames(1);
    ASSERT_EQ(pressControl(engine->world(), "CloseAd"), Press::Fired);
    frames(1);
    fresh();
    // Ten seconds at scale zero are twice the reload delay, so a wait counted in unscaled time
    // would end here and be caught.
    engine->time().timeScale = 0.0f;
    seconds(10.0f);
    EXPECT_FALSE(contains(fresh(), "interstitial request")) << "the reload waits in game time";
    engine->time().timeScale = 1.0f;
    seconds(5.1f);
    const auto reload = fresh();
    EXPECT_TRUE(contains(reload, "interstitial request for placement \"fb-i\""));
    seconds(1.6f);
    EXPECT_EQ(count(lines(), "Interstitial ad loaded."), 2);
    EXPECT_EQ(count(lines(), "Interstitial ad did close."), 1);
    EXPECT_EQ(count(lines(), "Interstitial activity destroyed without being closed first."), 0);
}

TEST_F(AdManagerTest, RewardedSlotsShowAndTheVideoResultIsOnlyLogged) {
    managerScene(
        R"("adSequences": [{"adSequence": ["FACEBOOKREWARDEDVIDEO", "OVANTADSREWARDEDVIDEO", "OVANTADS", "OVANTADSREWARDEDVIDEO"],
                    "skipFirst": false}], "isRewardedUsed": true, "FbRewardedID": "fb-r")");
    store->setInt("TotalEarning", 10);
    seconds(1.6f);
    // The four requests walk the sequence in order: the Audience Network rewarded video shows, the
    // Ovant rewarded slot finds its service not started, the plain Ovant slot starts it, and the
    // last slot can then show its video.
    manager().ShowSequence(0);
    EXPECT_EQ(shown(), AdScreen::Kind::Video) << "loaded when the manager started";
    // Enough for the video to run to its end and close without a press, which logs both the
    // validation and the close.
    seconds(5.1f);
    EXPECT_EQ(count(lines(), "Rewarded video ad validated by server"), 1);
    EXPECT_EQ(count(lines(), "Rewarded video ad did close."), 1);

    manager().ShowSequence(0);
    EXPECT_FALSE(shown()) << "the rewarded show does not initialise the service";
    manager().ShowSequence(0);
    seconds(2.1f);
    manager().ShowSequence(0);
    ASSERT_EQ(shown(), AdScreen::Kind::Video);
    seconds(2.0f);
    ASSERT_EQ(pressControl(engine->world(), "SkipAd"), Press::Fired);
    frames(1);
    EXPECT_EQ(count(lines(), "Ad skipped. Son, I am dissapointed in you"), 1);
    EXPECT_EQ(store->getInt("TotalEarning"), 10) << "no video pays anything";
}

TEST_F(AdManagerTest, ADestroyedManagerDisposesItsAdsAndHearsNoMore) {
    managerScene(R"("isRewardedUsed": true)");
    engine->world().destroy(*engine->world().findPath("AdManager"));
    frames(1);
    EXPECT_EQ(AdManager::Instance(engine->get<GameServices>()), nullptr);
    // The manager goes while its rewarded video is still loading. Three seconds exceed the 1.6 in
    // which such a load finishes elsewhere, so a callback that outlived the manager would have
    // logged by now.
    seconds(3.0f);
    EXPECT_FALSE(contains(lines(), "RewardedVideo ad loaded."));
}

TEST_F(AdManagerTest, ThePlainResultScreenAsksWhenItStartsAndFromItsMenuButtonBeforeTheBanner) {
    managerScene(R"("adSequences": [{"adSequence": ["CHARTBOOST"], "skipFirst": false}], "admobBanner": true)");
    scene("Result", R"({"objects": [{"name": "Screen", "components": [{"type": "GameOver"}]}]})");
    seconds(1.6f);
    // Hidden first, so that a banner showing at the end can only have been brought back by the
    // result screen.
    manager().HideBanner();
    load("Result");
    frames(1);
    EXPECT_EQ(count(lines(), "CHARTBOOST"), 1);
    fresh();
    component<GameOver>("Screen").MenuButton();
    // The order matters: the first access to the manager asks for the sequence and the second for
    // the banner. The "0" is the count of a one-slot sequence after wrapping.
    EXPECT_EQ(fresh(), (std::vector<std::string>{"initialize called...", "0", "CHARTBOOST", "initialize called..."}));
    EXPECT_TRUE(engine->get<AdScreen>().bannerShowing());
}

TEST_F(AdManagerTest, InstanceFindsAManagerOnlyInTheLoadedScenesAndInitialisesOnEveryAccess) {
    load("Other");
    frames(1);
    EXPECT_EQ(AdManager::Instance(engine->get<GameServices>()), nullptr);
    // With no manager to be found, Instance returns null and logs nothing; the line belongs to a
    // successful lookup.
    EXPECT_FALSE(contains(lines(), "initialize called..."));
    managerScene("");
    fresh();
    AdManager::Instance(engine->get<GameServices>());
    AdManager::Instance(engine->get<GameServices>());
    EXPECT_EQ(fresh(), (std::vector<std::string>{"initialize called...", "initialize called..."}));
}

}  // namespace
}  // namespace furrow::test
